#include "game/screens/redemption/payment_region.h"

#include <array>
#include <span>

#include "game/board/shell/lang_ctr.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

struct SpriteSwap {
  std::string_view path;
  std::string_view sprite;
};

struct PaymentRegion {
  std::string_view first;
  std::string_view second;
  std::span<const SpriteSwap> sprites;
};

constexpr SpriteSwap kIndonesia[] = {
    {"Select/PPBG", "ID/DABG"},    {"Select/CABG", "ID/OVOBG"},
    {"Select/PPBtn", "ID/DABtn"},  {"Select/PPBtn/Gray", "ID/DABtn_gray"},
    {"Select/CABtn", "ID/OVOBtn"}, {"Select/CABtn/Gray", "ID/OVOBtn_gray"},
    {"Title", "ID/Deem"},
};
constexpr SpriteSwap kBrazil[] = {
    {"Select/CABG", "BR/PICBG"},
    {"Select/CABtn", "BR/PICBtn"},
    {"Select/CABtn/Gray", "BR/PICBtn_gray"},
    {"Title", "BR/Deem"},
};
constexpr SpriteSwap kRussia[] = {
    {"Select/CABG", "RU/QIWIBG"},
    {"Select/CABtn", "RU/QIWIBtn"},
    {"Select/CABtn/Gray", "RU/QIWIBtn_gray"},
    {"Title", "RU/Deem"},
};

// By the region's number.
constexpr std::array kRegions{
    PaymentRegion{"PAYPAL", "CASHAPP", {}},
    PaymentRegion{"DANA", "OVO", kIndonesia},
    PaymentRegion{"PAYPAL", "PICPAY", kBrazil},
    PaymentRegion{"PAYPAL", "QIWI", kRussia},
};

const PaymentRegion& CurrentRegion() {
  const auto region = static_cast<size_t>(LangCtr::Instance().LangState);
  return region < kRegions.size() ? kRegions[region] : kRegions.front();
}

}  // namespace

std::string StoredPaymentCode() { return StoredSettings::Instance().GetString(kPaymentCodeKey); }

void StorePaymentCode(std::string_view code) {
  StoredSettings::Instance().SetString(kPaymentCodeKey, code);
}

std::string PaymentMethodName(std::string_view code) {
  const PaymentRegion& region = CurrentRegion();
  return std::string(code == kFirstMethod ? region.first : region.second);
}

void ApplyRegionSprites(const Node& popup) {
  Resources& resources = Resources::Instance();
  for (const auto& [path, sprite] : CurrentRegion().sprites) {
    Node* child = popup.Find(path);
    if (!child) continue;
    // A missing picture leaves the image without one, as the template cannot know every region.
    Image& image = child->Get<Image>();
    image.SetSprite(resources.LoadSprite(sprite));
    if (path == "Title") image.SetNativeSize();
  }
  // The buttons carry the names that the explanation uses.
  for (const auto& [label, code] : {std::pair{"Select/PPBtn/Label", kFirstMethod},
                                    std::pair{"Select/CABtn/Label", kSecondMethod}}) {
    if (Node* child = popup.Find(label)) child->Get<Text>().SetText(PaymentMethodName(code));
  }
}

}  // namespace plinkora::game
