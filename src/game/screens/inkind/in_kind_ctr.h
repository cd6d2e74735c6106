#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"

namespace plinkora::game {

enum class InKindState { Choosing = 0, Waiting = 1, Delivering = 2 };

// The gift flow's tuning, from the configuration tables. There is at least one gift and one stage.
struct InKindTables {
  // Seconds that a booster takes off a stage, and boosters a day.
  int AdTime = 3000;
  int AdLimitBase = 5;
  // 1 offers the flow.
  int IsInKindOpen = 1;
  std::vector<std::string> RewardName;
  // The choices of the address form's state list.
  std::vector<std::string> StateName;
  // The stages, and the seconds that each lasts.
  std::vector<std::string> StepName;
  std::vector<int> StepTime;
};

// The pretend gift: choose one, wait, then watch it go through its stages. The last stage is never
// left, and nothing is shipped. The timers also run while the game is closed.
class InKindCtr : public InKindTables {
 public:
  static InKindCtr& Instance();

  // The sprite of the catalogue's gift with that index.
  static std::string GiftSprite(int index);

  void Init();
  // Takes the time spent away off the running timer.
  void InitInKindData();
  // The one-second tick.
  void DoChangeInKindTime();

  void ChooseToWait(int index);
  void StartInKindStep();
  void NextInKindStep();
  void SetStepTime();
  void DoBooster();

  // 1 at the start of a stage and 0 at its end.
  float GetCurrentTimeRate() const;
  // Whether the flow is waiting for the player.
  bool CheckShowGuide() const;

  // Always within the catalogue, as StepIndex is within the stages.
  int ChooseRewardIndex = 0;
  InKindState InkindState = InKindState::Choosing;
  int ChooseWaitTimeBase = 86400;
  // Boosters left today.
  int AdLimit = 0;
  // Seconds left of the wait, and of the current stage.
  int ChooseWaitTime = 0;
  int CurrentStepTime = 0;
  int StepIndex = 0;

  // For the progress popup, and raised only while it is open: a stage has begun; a second passed.
  Event<> onStepStarted;
  Event<> onTick;

 private:
  bool HasNextStep() const;
  void SetState(InKindState state);
  void EnterStep(int index);
  void TickDelivery();
  void TickWait();
};

}  // namespace plinkora::game
