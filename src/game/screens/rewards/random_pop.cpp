/*
 * Shows the prize of a reward cube and pays it either once or as many times as the wheel decides.
 * Show splits its argument into kind, value and skin id, reveals the display that fits the kind
 * and starts the wheel. Declining the video stops the wheel and pays a multiple of one, while the
 * multiplied path updates the display and pays by aimValue. Both paths end in GetMultiEnd, which
 * refreshes the balances and hides the popup; closing it then resumes the reward queue.
 */
#include "game/screens/rewards/random_pop.h"

#include <fmt/format.h>

#include "game/board/effects/multi.h"
#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/prizes.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/animation/clip_player.h"
#include "platform/core/strings.h"
#include "platform/io/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kCountLingerSeconds = 0.5f;

int NumberAt(const std::vector<std::string>& parts, size_t index, int fallback) {
  return index < parts.size() ? ParseNumber<int>(parts[index]).value_or(fallback) : fallback;
}

void Reveal(Text& display, std::string text) {
  display.node().SetActive(true);
  display.SetText(std::move(text));
}

}  // namespace

void RandomPop::InitPanelComponents() {
  dollar = &node().At<Text>("Rewards/Dollar");
  coin = &node().At<Text>("Rewards/Coin");
  skill = &node().At<Text>("Rewards/Skill");
  face = &node().At<Text>("Rewards/Face");
  ScaleEffects = {{"Rewards", 1}, {"Multi", 4}, {"Title|Spin", 2}};
  WheelPopUp::InitPanelComponents();
}

void RandomPop::Show(const std::string& argument) {
  const GameLang& message = LangCtr::Instance().Message;
  SetText("Spin/Text", message.Spin);
  SetText("Claim/Value", message.Claim);
  const std::vector<std::string> parts = Split(argument, "|");
  // Each part that is missing or not a number gets its fallback: "1|500" gives Coins, 500 and skin
  // 0, and an unreadable kind gives None, which shows and pays nothing.
  type = static_cast<CubeRewardKind>(NumberAt(parts, 0, static_cast<int>(CubeRewardKind::None)));
  value = NumberAt(parts, 1, 0);
  faceIndex = NumberAt(parts, 2, 0);
  WheelPopUp::Show();
  InitPanel();
  LoggerCtr::LogEvent("random");
}

void RandomPop::InitPanel() {
  InitReward();
  StartWheel();
  NoThanksEffect();
  SoundCtr::Instance().PlaySound("reward");
}

void RandomPop::InitReward() {
  // The popup is reused, and its last prize may have been of another kind, so all four displays go
  // dark before one is revealed.
  for (Text* display : {dollar, coin, skill, face}) display->node().SetActive(false);
  switch (type) {
    case CubeRewardKind::Cash:
      Reveal(*dollar, CashText(value));
      break;
    case CubeRewardKind::Coins:
      Reveal(*coin, Utils::GetNumberToKMB(value));
      break;
    case CubeRewardKind::Wild:
    case CubeRewardKind::Refresh:
    case CubeRewardKind::Hammer:
      Reveal(*skill, "1");
      skill->node().At<ClipPlayer>("Icon").Play(0, GetSkillName(type), true);
      break;
    case CubeRewardKind::SkinPiece:
      Reveal(*face, "1");
      face->node().At<Image>("IconMask/Icon").SetSprite(SkinPicture(faceIndex));
      break;
    case CubeRewardKind::None:
      break;
  }
}

std::string_view RandomPop::GetSkillName(CubeRewardKind kind) {
  if (kind == CubeRewardKind::Wild) return "wild";
  // Any kind other than Wild or Refresh gets the hammer clip, so callers should pass only skill
  // kinds.
  return kind == CubeRewardKind::Refresh ? "rearrange" : "hammer";
}

const std::vector<int>& RandomPop::Multiples() const {
  return RewardCtr::Instance().RandomMultiCount;
}

void RandomPop::Pay(int multiple) {
  const int amount = MultiplyAmount(value, multiple);
  switch (type) {
    case CubeRewardKind::Cash:
      // Cash hands over the value and the multiple separately, because PayCashReward counts a
      // prize above 0 even when the multiple is 0.
      PayCashReward(value, multiple);
      break;
    case CubeRewardKind::Coins:
      GameData::Instance().DoAddCoin(amount, ShowType::Update);
      break;
    case CubeRewardKind::Wild:
    case CubeRewardKind::Refresh:
    case CubeRewardKind::Hammer:
      // Skill kinds sit one above the matching SkillKind numbers: Wild goes from 2 to 1, Refresh
      // from 3 to 2 and Hammer from 4 to 3.
      PaySkill(static_cast<SkillKind>(static_cast<int>(type) - 1), amount);
      break;
    case CubeRewardKind::SkinPiece:
      GameData::Instance().DoAddFaceData(faceIndex, multiple);
      break;
    case CubeRewardKind::None:
      break;
  }
}

void RandomPop::DoShowGetMultiReward() {
  Log::Info(fmt::format("----AimValue :{}", aimValue));
  const Action finish = [this] { GetMultiEnd(); };
  if (type == CubeRewardKind::Coins && value > 0) {
    CountUp(*coin, value, NumberType::Thousands, finish);
  } else if (type == CubeRewardKind::Cash && value > 0) {
    CountUp(*dollar, value, NumberType::MoneyWithSymbol, finish);
  } else if (type >= CubeRewardKind::Wild && type <= CubeRewardKind::SkinPiece) {
    Text& display = type == CubeRewardKind::SkinPiece ? *face : *skill;
    display.SetText(std::to_string(MultiplyAmount(value, aimValue)));
    // These small counts change in one step, so the popup lingers for half a second before it
    // closes.
    Invoke("GetMultiEnd", kCountLingerSeconds, finish);
  } else {
    GetMultiEnd();
    // Returns before Pay: this branch is for None and for cash or coins of 0 or less, so there is
    // no prize to add.
    return;
  }
  // The prize is added here and not in finish, so the delayed step for skills and pieces only
  // refreshes the balances and closes the popup.
  Pay(aimValue);
}

void RandomPop::ClickNoThanks() {
  IVCtr::Instance().CheckFullADByCloseAD();
  multi->StopLoopMove();
  // Paying before GetMultiEnd lets the refreshed balances include the prize.
  Pay(1);
  GetMultiEnd();
}

void RandomPop::GetMultiEnd() {
  UICtr::Instance().UpdatePlayerData();
  HidePanel();
}

void RandomPop::DoHidePanel() {
  // The popup closes before the queue resumes, since the next task may be another RandomPop.
  WheelPopUp::DoHidePanel();
  ResumeRewardQueue();
}

}  // namespace plinkora::game
