#pragma once

#include <string>
#include <string_view>

namespace plinkora::game {

// The request for the ranking by best score.
std::string RankingUrl();
// The same request, which also gives the player's account a new name.
std::string RenameUrl(std::string_view name);

}  // namespace plinkora::game
