/*
 * Keeps the gift flow's state, timers and stage, and stores changes as they happen so that the
 * flow survives a restart. Init loads it all and then deducts the time spent away. ChooseToWait
 * starts the wait, StartInKindStep the delivery, and DoChangeInKindTime counts down whichever
 * timer belongs to the current state. The main panel and an open progress popup are told as things
 * change.
 */
#include "game/screens/inkind/in_kind_ctr.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "game/board/player/game_data.h"
#include "game/board/shell/utils.h"
#include "game/screens/registry/find_panel.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kStateKey = "2048_inkindState";
constexpr std::string_view kGiftKey = "2048_chooseIndex";
constexpr std::string_view kWaitTimeKey = "2048_chooseWaitTime";
constexpr std::string_view kStepKey = "2048_stepIndex";
constexpr std::string_view kStepTimeKey = "2048_currentStepTime";
constexpr std::string_view kBoostersKey = "2048_inkind_limit";

constexpr int kFirstGiftSprite = 6010;
constexpr int kMillisPerSecond = 1000;

void Store(std::string_view key, int value) { StoredSettings::Instance().SetInt(key, value); }

// Timers stop at 0.
int Shortened(int seconds, int64_t by) {
  // The difference is taken in 64 bits and raised to 0 before it is narrowed, so a very long
  // absence can't overflow: 100 seconds less 3000 gives 0.
  return static_cast<int>(std::max<int64_t>(seconds - by, 0));
}

InKindState LoadState() {
  const int stored = LoadStoredAmount(kStateKey);
  // A number beyond the last state, such as 3, starts the flow over.
  return stored <= static_cast<int>(InKindState::Delivering) ? static_cast<InKindState>(stored)
                                                             : InKindState::Choosing;
}

bool IsProgressOpen() { return IsPanelOpen(GamePanel::InKindPop); }

void LightGuide() {
  if (const auto main = FindMainPanel()) main->SetInKindGuide(true);
}

void RefreshCountdown() {
  if (const auto main = FindMainPanel()) main->CheckInKindBtnTime();
}

}  // namespace

InKindCtr& InKindCtr::Instance() { return EngineOwned<InKindCtr>(); }

std::string InKindCtr::GiftSprite(int index) {
  return "InKindReward/" + std::to_string(kFirstGiftSprite + index);
}

void InKindCtr::Init() {
  // Written before the load below, which then picks up the fresh allowance.
  if (GameData::Instance().DateData.IsNewDay) Store(kBoostersKey, AdLimitBase);
  AdLimit = LoadStoredAmount(kBoostersKey);
  InkindState = LoadState();
  ChooseWaitTime = LoadStoredAmount(kWaitTimeKey);
  CurrentStepTime = LoadStoredAmount(kStepTimeKey);

  // The tables may have shrunk since these were stored.
  StepIndex = std::min(LoadStoredAmount(kStepKey), static_cast<int>(StepTime.size()) - 1);
  const int gift = LoadStoredAmount(kGiftKey);
  ChooseRewardIndex = gift < std::ssize(RewardName) ? gift : 0;

  // Comes last, as it needs the loaded state and timers.
  InitInKindData();
}

void InKindCtr::InitInKindData() {
  const int64_t away =
      (Utils::NowStamp() - GameData::Instance().LastPublicTimeStamp) / kMillisPerSecond;
  // A clock that was set back gives a negative time, which must not lengthen a timer.
  if (away <= 0) return;
  // At most the current stage runs out here. Time beyond its end is dropped, and the next tick
  // enters the following stage with its full time.
  if (InkindState == InKindState::Delivering) CurrentStepTime = Shortened(CurrentStepTime, away);
  if (InkindState == InKindState::Waiting) ChooseWaitTime = Shortened(ChooseWaitTime, away);
  Store(kStepTimeKey, CurrentStepTime);
  Store(kWaitTimeKey, ChooseWaitTime);
}

void InKindCtr::DoChangeInKindTime() {
  if (InkindState == InKindState::Delivering) TickDelivery();
  if (InkindState == InKindState::Waiting) TickWait();
  if (IsProgressOpen()) onTick.Raise();
  RefreshCountdown();
}

void InKindCtr::TickDelivery() {
  // Tells a timer that runs out in this tick from one already at 0. From 1 it drops to 0, lights
  // the guide if the popup is closed, and moves on. At 0 on the last stage, nothing more happens.
  const bool wasRunning = CurrentStepTime > 0;
  if (wasRunning) Store(kStepTimeKey, --CurrentStepTime);
  if (CurrentStepTime > 0) return;
  // The last stage is never left, so it calls the player only as its time runs out.
  if ((wasRunning || HasNextStep()) && !IsProgressOpen()) LightGuide();
  NextInKindStep();
}

void InKindCtr::TickWait() {
  if (ChooseWaitTime > 0) Store(kWaitTimeKey, --ChooseWaitTime);
  // The wait does not end by itself: the guide is lit again each second until StartInKindStep
  // changes the state.
  if (ChooseWaitTime <= 0) LightGuide();
}

void InKindCtr::ChooseToWait(int index) {
  ChooseRewardIndex = index;
  ChooseWaitTime = ChooseWaitTimeBase;
  Store(kGiftKey, ChooseRewardIndex);
  Store(kWaitTimeKey, ChooseWaitTime);
  SetState(InKindState::Waiting);
  RefreshCountdown();
}

void InKindCtr::StartInKindStep() {
  // The state changes first, because NextInKindStep and the popup's redraw on onStepStarted both
  // go by it.
  SetState(InKindState::Delivering);
  LightGuide();
  EnterStep(0);
  RefreshCountdown();
}

void InKindCtr::NextInKindStep() {
  if (InkindState == InKindState::Delivering && HasNextStep()) EnterStep(StepIndex + 1);
}

void InKindCtr::SetStepTime() {
  CurrentStepTime = StepTime.at(static_cast<size_t>(StepIndex));
  Store(kStepTimeKey, CurrentStepTime);
}

// The caller checks that AdLimit is above 0. With 3000 seconds a booster, 5000 left becomes 2000,
// and 2000 becomes 0; the stage itself changes at the next tick.
void InKindCtr::DoBooster() {
  Store(kBoostersKey, --AdLimit);
  if (InkindState == InKindState::Delivering) CurrentStepTime = Shortened(CurrentStepTime, AdTime);
  Store(kStepTimeKey, CurrentStepTime);
}

float InKindCtr::GetCurrentTimeRate() const {
  const int full = StepTime.at(static_cast<size_t>(StepIndex));
  // The cap keeps the rate at 1 if the stored time exceeds the stage's present length. With 900 of
  // 3600 seconds left the rate is 0.25. A stage's length must not be 0.
  return static_cast<float>(std::min(CurrentStepTime, full)) / static_cast<float>(full);
}

bool InKindCtr::CheckShowGuide() const {
  if (InkindState == InKindState::Waiting) return ChooseWaitTime <= 0;
  if (InkindState == InKindState::Delivering) return CurrentStepTime <= 0 && HasNextStep();
  return true;
}

bool InKindCtr::HasNextStep() const { return StepIndex + 1 < std::ssize(StepTime); }

void InKindCtr::SetState(InKindState state) {
  InkindState = state;
  Store(kStateKey, static_cast<int>(state));
}

void InKindCtr::EnterStep(int index) {
  StepIndex = index;
  Store(kStepKey, StepIndex);
  // Index and time are both set before the event, so its listener draws the new stage with its
  // full time.
  SetStepTime();
  if (IsProgressOpen()) onStepStarted.Raise();
}

}  // namespace plinkora::game
