/*
 * Gives the screen tests their shorthands for opening popups, tapping controls and reading back
 * toasts, ads and logged events, with fixed waits so that assertions meet a settled screen.
 */
#include "play/screens/screens_test.h"

#include <algorithm>

#include "game/board/shell/tip_ctr.h"
#include "platform/plugins/attribution_stand_in.h"
#include "platform/ui/text.h"

namespace plinkora::game {

void ScreensTest::Open(GamePanel id, const std::string& argument) {
  UICtr::Instance().Show(id, argument);
  Wait(1.6);
}

void ScreensTest::Press(const std::string& path) {
  Do("tap " + path);
  Wait(0.7);
}

std::string ScreensTest::Toast() const {
  const Node& toast = TipCtr::Instance().GameTip->node();
  // A tip that is not active counts as empty, whatever text it still holds.
  return toast.activeInHierarchy() ? toast.GetComponentInChildren<Text>()->text() : "";
}

AdMediationStandIn& ScreensTest::Ads() {
  // Throws std::bad_cast if another implementation is installed.
  return dynamic_cast<AdMediationStandIn&>(Installed<AdMediation>());
}

int ScreensTest::EventCount(std::string_view name) {
  const auto& events = dynamic_cast<AttributionStandIn&>(Installed<AttributionPlugin>()).events();
  return static_cast<int>(std::ranges::count(events, name, &AttributionStandIn::SentEvent::name));
}

}  // namespace plinkora::game
