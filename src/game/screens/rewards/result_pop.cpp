/*
 * Shows what a finished game earned, pays it out and moves on to the next game. Opening the panel
 * has RewardCtr draw the result into its public fields; the display and the payout both read those
 * fields, so the draw has to come before either. Declining pays the result once, while a watched
 * video pays it times the wheel's multiple, and both ways end in GetMultiEnd.
 */
#include "game/screens/rewards/result_pop.h"

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/rewards/prizes.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kBadgeDelaySeconds = 0.5f;
constexpr float kBadgeGrowSeconds = 0.3f;

// The display, the count-up and the payout share this test, so cash that is not shown is not paid
// either.
bool WonCash() {
  return !GameData::Instance().IsOrganicUser && RewardCtr::Instance().DollarResult > 0;
}

// SpecialResultType is -1 when no skill was drawn. The cast turns that into a huge index, so the
// bounds test rejects it along with types past the end of the list.
std::optional<SkillKind> WonSkill() {
  const RewardCtr& rewards = RewardCtr::Instance();
  const auto index = static_cast<size_t>(rewards.SpecialResultType);
  if (rewards.SpecialResultCount <= 0 || index >= kSkillKinds.size()) return std::nullopt;
  return kSkillKinds[index];
}

void PayResult(int multiple) {
  const RewardCtr& rewards = RewardCtr::Instance();
  GameData::Instance().DoAddCoin(MultiplyAmount(rewards.CoinResult, multiple), ShowType::Update);
  if (WonCash()) PayCashReward(rewards.DollarResult, multiple);
  if (const auto won = WonSkill()) {
    PaySkill(*won, MultiplyAmount(rewards.SpecialResultCount, multiple));
  }
}

}  // namespace

void ResultPop::InitPanelComponents() {
  score = &node().At<Text>("Score");
  coin = &node().At<Text>("Rewards/Coin");
  dollar = &node().At<Text>("Rewards/Dollar");
  skill = &node().At<Text>("Rewards/Skill");
  newScore = &node().At("New");
  ScaleEffects = {
      {"Rewards", 1}, {"Multi", 2}, {"Score", 1, ChildAppearKind::Show}, {"Title|Spin", 2}};
  WheelPopUp::InitPanelComponents();
}

void ResultPop::Show() {
  WheelPopUp::Show();
  InitPanel();
  SoundCtr::Instance().PlaySound("end");
}

void ResultPop::InitPanel() {
  const GameLang& message = LangCtr::Instance().Message;
  SetText("Spin/Text", message.Spin);
  SetText("Claim/Name", message.Claim);
  // ShowRewards below displays the fields that this call fills.
  RewardCtr::Instance().GetGameResult();
  StartWheel();
  score->SetText(Utils::GetNumberByThousand(ScoreCtr::Instance().Score));
  ShowRewards();
  newScore->SetActive(false);
  Invoke("ShowNewScore", kBadgeDelaySeconds, [this] { ShowNewScore(); });
  NoThanksEffect();
}

// The template's row centres whichever displays are shown.
void ResultPop::ShowRewards() {
  const RewardCtr& rewards = RewardCtr::Instance();
  coin->SetText(Utils::GetNumberToKMB(rewards.CoinResult));
  dollar->node().SetActive(WonCash());
  // The words stand in the row beside the amount, so that the row leaves room for them.
  node().At("Rewards/PlayMoney").SetActive(WonCash());
  dollar->SetText(CashText(rewards.DollarResult));
  const std::optional<SkillKind> won = WonSkill();
  skill->node().SetActive(won.has_value());
  skill->SetText(std::to_string(rewards.SpecialResultCount));
  if (won) ShowSkillIcon(skill->node(), *won);
}

void ResultPop::ShowNewScore() {
  if (!ScoreCtr::Instance().IsGetNewMaxScore) return;
  // Shrunk before it is activated, so that the badge does not flash at full size ahead of its
  // growth.
  newScore->SetLocalScale(0.f);
  newScore->SetActive(true);
  Tween::Scale(*newScore, 1.f, kBadgeGrowSeconds).Ease(Easing::OutBack);
}

const std::vector<int>& ResultPop::Multiples() const {
  return RewardCtr::Instance().ResultRewardMultiCount;
}

void ResultPop::DoShowGetMultiReward() {
  const RewardCtr& rewards = RewardCtr::Instance();
  // With nothing won there is nothing to count up or pay, so the panel closes at once.
  if (rewards.CoinResult <= 0 && rewards.DollarResult <= 0 && !WonSkill()) {
    GetMultiEnd();
    return;
  }
  // The coin count-up alone carries the closing callback, so that the next game is asked for once.
  // PayResult below does not wait for the animation.
  CountUp(*coin, rewards.CoinResult, NumberType::Short, [this] { GetMultiEnd(); });
  if (WonCash()) CountUp(*dollar, rewards.DollarResult, NumberType::MoneyWithSymbol);
  skill->SetText(std::to_string(MultiplyAmount(rewards.SpecialResultCount, aimValue)));
  PayResult(aimValue);
}

void ResultPop::ClickNoThanks() {
  IVCtr::Instance().CheckFullADByCloseAD();
  PayResult(1);
  GetMultiEnd();
}

void ResultPop::GetMultiEnd() {
  HidePanel();
  NumberCtr::Instance().NextGame();
}

}  // namespace plinkora::game
