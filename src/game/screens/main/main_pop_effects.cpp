// The main screen's animations of the balances, and the hooks of its balloon.

#include <fmt/format.h>

#include "game/board/effects/bollon.h"
#include "game/board/effects/fly_coin.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/sound_ctr.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/rewards/prizes.h"
#include "platform/animation/clip_player.h"
#include "platform/core/random.h"
#include "platform/io/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kFloatHeight = 20.f;
constexpr float kFloatSeconds = 1.f;
constexpr float kFloatEndAlpha = 0.5f;

constexpr float kBurstSeconds = 2.f;
constexpr float kBurstValueDelaySeconds = 0.1f;
constexpr float kBurstValuePeakScale = 0.6f;
constexpr float kBurstValueGrowSeconds = 0.2f;
constexpr float kBurstValueScale = 0.5f;
constexpr float kBurstValueSettleSeconds = 0.1f;
constexpr std::string_view kBurstEnd = "ShowAmazonEffectEnd";

constexpr float kFlyingCoinScale = 0.6f;
constexpr float kFlyingCoinScatter = 30.f;
constexpr float kLeastCoinGapSeconds = 0.06f;
constexpr float kMostCoinGapSeconds = 0.12f;
constexpr std::string_view kCoinTarget = "Coin/Value/Icon";
constexpr float kBounceScale = 1.3f;
constexpr float kBounceUpSeconds = 0.05f;
constexpr float kBounceDownSeconds = 0.1f;

}  // namespace

void MainPop::ChangeAssets(std::string_view key, int start, int amount) {
  const auto countUp = [&](Text& balance, NumberType format) {
    StartRoutine(BehaviourTools::Instance().DoNumberEffect(balance, start, amount, format,
                                                           [this] { UpdatePlayerData(); }));
  };
  if (key == keys::kCoin) countUp(*coin, NumberType::Thousands);
  if (key == keys::kDollar) countUp(*dollar, NumberType::Money);
}

void MainPop::ShowCoinShine() { topbar->At<ClipPlayer>("Coin/Icon").Play(0, "gold", false); }

void MainPop::ShowDollarShine() {
  if (dollarBtn->activeSelf()) dollarBtn->At<ClipPlayer>("Icon").Play(0, "dollos", false);
}

void MainPop::ShowAssetsAddEffect(std::string_view kind, int amount) {
  if (kind != "Coin") return;
  Text& label = topbar->At<Text>("Coin/Effect");
  Node& effect = label.node();
  // One that is still floating starts over, or the label would drift away.
  Tween::KillAll(effect);
  Tween::KillAll(label);
  effect.SetLocalPosition(coinEffectHome_);
  effect.SetActive(true);
  label.SetAlpha(1.f);
  label.SetText(fmt::format("+ {}", amount));
  Tween::LocalMoveY(effect, kFloatHeight, kFloatSeconds).Relative();
  Tween::Fade(label, kFloatEndAlpha, kFloatSeconds).OnComplete(*this, [this, &effect] {
    effect.SetLocalPosition(coinEffectHome_);
    effect.SetActive(false);
  });
}

void MainPop::ShowDollarClaimEffect(int cents) {
  SoundCtr::Instance().PlaySound("amspine");
  SetBurstShown(true);
  Node& value = dollarEffect->At("Value");
  value.Get<Text>().SetText(CashText(cents));
  Tween::KillAll(value);
  value.SetLocalScale(0.f);
  Tween::Scale(value, kBurstValuePeakScale, kBurstValueGrowSeconds)
      .Delay(kBurstValueDelaySeconds)
      .OnComplete(*this, [&value] {
        Tween::Scale(value, kBurstValueScale, kBurstValueSettleSeconds).Ease(Easing::OutBack);
      });
  CancelInvoke(kBurstEnd);
  Invoke(kBurstEnd, kBurstSeconds, [this] { ShowAmazonEffectEnd(); });
}

void MainPop::SetBurstShown(bool shown) {
  node().At("AmazonMask").SetActive(shown);
  dollarEffect->Get<Canvas>().SetOverrideSorting(shown);
  dollarEffect->At("Value").SetActive(shown);
  dollarEffect->SetActive(shown);
}

Task<> MainPop::ShowGetSpinReward(int count) {
  Random& random = Random::Instance();
  for (int i = 0; i < count; ++i) {
    Node& flying = TakeFlyingCoin();
    flying.SetActive(true);
    flying.SetLocalScale(kFlyingCoinScale);
    flying.SetLocalPosition({random.Range(-kFlyingCoinScatter, kFlyingCoinScatter),
                             random.Range(-kFlyingCoinScatter, kFlyingCoinScatter)});
    flying.Get<FlyCoin>().ShowSpinRewardEffect(topbar->At(kCoinTarget).WorldPosition(),
                                               [this](Node& arrived) { EffectCallBack(arrived); });
    auto gap = WaitForSeconds(random.Range(kLeastCoinGapSeconds, kMostCoinGapSeconds));
    co_await gap;
  }
}

Node& MainPop::TakeFlyingCoin() {
  if (coinQueue.empty()) {
    return Resources::Instance().Instantiate("Objects/coin", &node().At("SpinRewardEffect"));
  }
  Node& pooled = *coinQueue.front();
  coinQueue.pop();
  return pooled;
}

void MainPop::EffectCallBack(Node& arrived) {
  coinQueue.emplace(arrived);
  Node& icon = topbar->At(kCoinTarget);
  coinIconTweener.Kill();
  coinIconTweener =
      Tween::Scale(icon, kBounceScale, kBounceUpSeconds).OnComplete(*this, [this, &icon] {
        coinIconTweener = Tween::Scale(icon, 1.f, kBounceDownSeconds);
      });
}

int MainPop::InvokeShowBall() const { return GameData::Instance().GetBallCoinShowTime(); }

void MainPop::ShowCoinBall() {
  if (coinBall->IsShow) {
    coinBall->Show();
  } else {
    coinBall->ShowEffect();
  }
}

void MainPop::ShowBallCoinPanelEnd(bool taken) { coinBall->ShowPanelEnd(taken); }

}  // namespace plinkora::game
