#pragma once

#include <string>
#include <string_view>

namespace plinkora {
class Node;
}

// The two pretend payment methods of the player's region, which the cash-out and mission popups
// share. Nothing is ever paid through either: they are labels, with pictures of our own.
namespace plinkora::game {

// Where the last choice is kept: "pp" is the first method, anything else the second.
inline constexpr std::string_view kPaymentCodeKey = "deemType_2048";
inline constexpr std::string_view kFirstMethod = "pp";
inline constexpr std::string_view kSecondMethod = "ca";

// The stored choice as it stands; empty when there is none.
std::string StoredPaymentCode();
void StorePaymentCode(std::string_view code);
// The method's name in the region, as the explanation writes it.
std::string PaymentMethodName(std::string_view code);

// Gives the children of `popup` the pictures and method names of the player's region; a popup
// without one of the children simply goes without. The first region keeps the pictures of the
// template.
void ApplyRegionSprites(const Node& popup);

}  // namespace plinkora::game
