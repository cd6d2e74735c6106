/*
 * Fills the bar with the name, text and looping icon of the armed skill, and undoes the arming
 * when the player closes it. InitBar runs each time the bar opens, and ClickClose disarms TouchCtr
 * before it takes the mask and the bar away.
 */
#include "game/board/view/skill_bar.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "game/board/shell/lang_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

struct SkillIcon {
  std::string_view clip;
  float x;
};

constexpr std::array<SkillIcon, 3> kIcons{{
    {"wild", -276.f},
    {"rearrange", -276.f},
    {"hammer", -300.f},
}};

}  // namespace

void SkillBar::Start() {
  node().At<Button>("Close").onClick.Subscribe(*this, [this] { ClickClose(); });
}

void SkillBar::InitBar(SkillKind skill) {
  // Skill kinds count from 1 and the tables from 0, so kind 3 reads entry 2, the hammer. The order
  // of kIcons must match the enum.
  const size_t index = static_cast<size_t>(skill) - 1;
  const GameLang& texts = LangCtr::Instance().Message;
  node().At("Close").SetActive(true);
  node().At<Text>("Name").SetText(texts.SkillName.at(index));
  // A language with fewer descriptions than skills falls back to the first one.
  node().At<Text>("Message").SetText(texts.Skill.at(index < texts.Skill.size() ? index : 0));

  Node& icon = node().At("Icon");
  icon.Get<ClipPlayer>().Play(0, kIcons.at(index).clip, true);
  icon.SetLocalPosition({kIcons.at(index).x, icon.localPosition().y});
}

void SkillBar::HideClose() { node().At("Close").SetActive(false); }

void SkillBar::ClickClose() {
  TouchCtr::Instance().SetSkillState(std::nullopt);
  NumberBoardPop& board = NumberBoardPop::Registered();
  board.HideSkillMask();
  board.HideSkillBar();
}

}  // namespace plinkora::game
