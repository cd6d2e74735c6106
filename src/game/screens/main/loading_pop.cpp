#include "game/screens/main/loading_pop.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/yielders.h"
#include "platform/core/random.h"
#include "platform/io/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kStepSeconds = 0.01f;
constexpr float kFullPauseSeconds = 1.f;
constexpr int kHoldPercent = 90;
constexpr float kBounceRestSeconds = 0.5f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceHeight = 8.f;

// The bar starts slowly, hurries through the middle and slows down again.
int DrawStepSize(int percent) {
  Random& random = Random::Instance();
  if (percent < 30) return random.Range(3, 12);
  return percent < 70 ? random.Range(8, 40) : random.Range(4, 16);
}

}  // namespace

void LoadingPop::InitPanelComponents() {
  LoadingBar = &node().At<Image>("Progress/Bar");
  LoadingValue = &node().At<Text>("Progress/Value");
  PopUpBase::InitPanelComponents();
}

void LoadingPop::OnStart() {
  ShowProgress();
  StartRoutine(DoLoading());
}

Task<> LoadingPop::DoLoading() {
  const RoutineId bounce = StartRoutine(BounceValue());
  while (CurrentStep < TotalStep) {
    // Drawing the step may apply the configuration, which changes the speed.
    const int step = GetLoadingStep();
    if (CannotGoOn()) {
      StopRoutine(bounce);
      ShowDamaged();
      co_return;
    }
    CurrentStep += step * GameData::Instance().LoadingSpeed;
    ShowProgress();
    auto pause = Yielders::Instance().GetWaitForSeconds(kStepSeconds)->Begin();
    co_await pause;
  }
  auto pause = Yielders::Instance().GetWaitForSeconds(kFullPauseSeconds)->Begin();
  co_await pause;
  FinishLoading();
}

Task<> LoadingPop::BounceValue() {
  Node& value = LoadingValue->node();
  for (;;) {
    auto up = Tween::LocalMoveY(value, kBounceHeight, kBounceSeconds)
                  .Relative()
                  .Delay(kBounceRestSeconds)
                  .Ease(Easing::OutCubic)
                  .WaitForCompletion();
    co_await up;
    auto down = Tween::LocalMoveY(value, -kBounceHeight, kBounceSeconds)
                    .Relative()
                    .Ease(Easing::OutBack)
                    .WaitForCompletion();
    co_await down;
  }
}

int LoadingPop::GetLoadingStep() const {
  const int step = DrawStepSize(Percent());
  if (!GameData::Instance().IsGameDataInitSuccess && Percent() >= kHoldPercent) {
    GameCtr::Instance().InitGameConfig();
    return 0;
  }
  return std::min(step, TotalStep - CurrentStep);
}

// The hand-over has been tried by now, and it loads the player's data unless no sound tables were
// left: neither the configuration at hand nor the package's own.
bool LoadingPop::CannotGoOn() const {
  return Percent() >= kHoldPercent && !GameData::Instance().IsGameDataInitSuccess;
}

void LoadingPop::ShowDamaged() {
  node().At("Progress").SetActive(false);
  node().At("Hint").SetActive(false);
  node().At("Damaged").SetActive(true);
}

void LoadingPop::ShowProgress() {
  LoadingBar->SetFillAmount(static_cast<float>(CurrentStep) / TotalStep);
  LoadingValue->SetText(fmt::format("{}%", Percent()));
}

void LoadingPop::FinishLoading() {
  HidePanel();
  Resources::Instance().UnloadUnused();
  GameCtr::Instance().StartGame();
}

}  // namespace plinkora::game
