/*
 * Offers uses of one skill in return for a video. Show turns its text argument into the skill,
 * which then decides the words, the icon and the amount paid. ClickADCallBack pays and closes the
 * panel.
 */
#include "game/screens/rewards/utils_pop.h"

#include <algorithm>

#include "game/board/shell/lang_ctr.h"
#include "game/board/tables/game_config.h"
#include "game/screens/rewards/prizes.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

// Applied per frame and not per second, so the speed follows the frame rate: 18 degrees a second
// at 60 frames.
constexpr float kLightDegreesPerFrame = 0.3f;

int UsesPerVideo(SkillKind skill) {
  const GameConfig& config = GameConfig::Instance();
  switch (skill) {
    case SkillKind::Wild:
      return config.WildADValue;
    case SkillKind::Refresh:
      return config.RefreshADValue;
    case SkillKind::Hammer:
      return config.HammerADValue;
  }
  return 0;
}

std::string OfferText(SkillKind skill) {
  // The skill comes from a number that Show does not check. An unlisted one gets no text, which
  // also keeps the position worked out below inside the names.
  if (std::ranges::count(kSkillKinds, skill) == 0) return {};
  const GameLang& message = LangCtr::Instance().Message;
  return message.SkillGet + message.SkillName.at(static_cast<size_t>(skill) - 1) + ".";
}

}  // namespace

void UtilsPop::InitPanelComponents() {
  light = &node().At("BG/BG4");
  ADBtn = &node().At<Button>("ADBtn");
  NoThanks = &node().At("Nothanks");
  NeedCheckAdState = false;
  DrawEffects = {"BG"};
  ScaleEffects = {{"Message", 2, ChildAppearKind::FadeInText}, {"AllSkill", 1}, {"ADBtn", 1}};
  ADPopUp::InitPanelComponents();
}

void UtilsPop::Show(const std::string& argument) {
  ADPopUp::Show();
  // Text that is not a number becomes 0.
  skillIndex = static_cast<SkillKind>(ParseNumber<int>(argument).value_or(0));
  InitPanel();
  NoThanksEffect();
}

void UtilsPop::InitPanel() {
  const GameLang& message = LangCtr::Instance().Message;
  SetText("ADBtn/Text", message.Get);
  SetText("Nothanks/Value", message.Nothanks);
  SetText("Message", OfferText(skillIndex));
  ShowSkillIcon(node().At("AllSkill"), skillIndex);
}

void UtilsPop::OnUpdate() {
  ADPopUp::OnUpdate();
  light->SetLocalRotation(light->localRotation() + kLightDegreesPerFrame);
}

void UtilsPop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  // Callbacks for other placements must not pay this skill.
  if (placeMent == videoPlacement()) GetSkill();
}

void UtilsPop::GetSkill() {
  PaySkill(skillIndex, UsesPerVideo(skillIndex));
  HidePanel();
}

}  // namespace plinkora::game
