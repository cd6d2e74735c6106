/*
 * Counts numbers up or down in text labels, scrolls a view to its top and looks up the counter
 * behind a mission type. The two Set methods start the routines that the two Do methods build, and
 * both of those pack their arguments into a CountUp for Run, which does the stepping, the writing
 * and the final callback. Instance reads the handle that Awake stores, so the behaviour must have
 * woken before anyone asks for it.
 */
#include "game/board/shell/behaviour_tools.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/shell/yielders.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "platform/animation/tween.h"
#include "platform/core/engine_owned.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr int kMostSlowSteps = 20;
constexpr float kScrollToTopSeconds = 0.2f;

// One count as Run needs it. The text is held by handle and tested before each write, so with no
// text left the count still runs to its end and calls back.
struct CountUp {
  Handle<Text> text;
  int64_t start;
  int64_t change;
  NumberType numberType;
  int steps;
  float pause;
  Action callback;
  float callbackDelay;
};

// Money and Short go through int helpers, so the number is held to the int range first:
// 3,000,000,000 as Money is written from 2,147,483,647. Thousands and Plain use the full 64-bit
// number.
std::string Write(int64_t number, NumberType type) {
  using Limits = std::numeric_limits<int>;
  const auto amount = static_cast<int>(std::clamp<int64_t>(number, Limits::min(), Limits::max()));
  switch (type) {
    case NumberType::Money:
      return Utils::GetNumberByTwoPlaceOfDecimal(amount);
    case NumberType::MoneyWithSymbol:
      return LangCtr::Instance().DeemSymbol + Utils::GetNumberByTwoPlaceOfDecimal(amount);
    case NumberType::Thousands:
      return Utils::GetNumberByThousand(number);
    case NumberType::Short:
      return Utils::GetNumberToKMB(amount);
    case NumberType::Plain:
      break;
  }
  return std::to_string(number);
}

// A score at the very top of its range stops there.
int64_t RoomFor(int64_t change, int64_t start) {
  // With a start 5 below the maximum, a change of 10 is cut to 5. A negative start counts as 0
  // here, which keeps the subtraction itself from overflowing; negative changes pass unaltered.
  return std::min(change, std::numeric_limits<int64_t>::max() - std::max<int64_t>(start, 0));
}

// The count is taken by value, so the routine's own frame keeps it alive across the pauses after
// the caller has returned.
Task<> Run(CountUp count) {
  int64_t left = std::abs(RoomFor(count.change, count.start));
  // Division rounded up, so that no more than `steps` steps are needed. A change of 101 in 50
  // steps gives 100 / 50 + 1 = 3: 33 steps of 3 and a last one of 2. The max keeps a step count of
  // 0 from dividing by zero.
  const int64_t stride = (left - 1) / std::max(count.steps, 1) + 1;
  int64_t current = count.start;
  while (left > 0) {
    // The last step is cut to what is left, so the count ends exactly on its target.
    const int64_t step = std::min(stride, left);
    left -= step;
    current += count.change > 0 ? step : -step;
    if (count.text) count.text->SetText(Write(current, count.numberType));
    auto pause = Yielders::Pause(count.pause);
    co_await pause;
  }
  // A change of 0 skips the loop and comes straight here, so the callback still arrives.
  if (count.callbackDelay > 0.f) {
    auto pause = Yielders::Pause(count.callbackDelay);
    co_await pause;
  }
  if (count.callback) count.callback();
}

}  // namespace

BehaviourTools& BehaviourTools::Instance() { return *EngineOwned<Handle<BehaviourTools>>(); }

void BehaviourTools::Awake() { EngineOwned<Handle<BehaviourTools>>() = this; }

RoutineId BehaviourTools::SetNumberIncreaseEffect(Text& text, int start, int value,
                                                  NumberType numberType, NumEffCallBack callback,
                                                  float callbackDelay, int count, float time2) {
  return StartRoutine(DoNumberEffect(text, start, value, numberType, std::move(callback),
                                     callbackDelay, count, time2));
}

RoutineId BehaviourTools::SetLongNumberIncreaseEffect(Text& text, int64_t start, int64_t value,
                                                      NumEffCallBack callback, float callbackDelay,
                                                      int count, float time2) {
  return StartRoutine(
      DoLongNumberEffect(text, start, value, std::move(callback), callbackDelay, count, time2));
}

Task<> BehaviourTools::DoNumberEffect(Text& text, int start, int value, NumberType numberType,
                                      NumEffCallBack callback, float callbackDelay, int count,
                                      float time2) const {
  return Run({text, start, value, numberType, count, StepPause(count, time2), std::move(callback),
              callbackDelay});
}

Task<> BehaviourTools::DoLongNumberEffect(Text& text, int64_t start, int64_t value,
                                          NumEffCallBack callback, float callbackDelay, int count,
                                          float time2) const {
  return Run({text, start, value, NumberType::Thousands, count, StepPause(count, time2),
              std::move(callback), callbackDelay});
}

float BehaviourTools::StepPause(int count, float time2) const {
  // The pause follows from the steps asked for, not the steps taken. With the default count of 50,
  // `time2` is ignored, and a change of 3 takes three steps NumberEffectDeltaTime apart.
  return count > kMostSlowSteps ? NumberEffectDeltaTime : time2;
}

void BehaviourTools::ShowScrollTop(ScrollView& view) {
  // A vertical position of 1 is the top. The lambda holds the view by reference, so it must not
  // run once the view is gone.
  Tween::Value(view, view.normalizedPosition().y, 1.f, kScrollToTopSeconds,
               [&view](float y) { view.SetVerticalNormalizedPosition(y); });
}

int BehaviourTools::GetMissionStartValue(int type) {
  const GameData& player = GameData::Instance();
  // Any int may be cast here; one that matches no case falls through to the 0 below.
  switch (static_cast<MissionType>(type)) {
    case MissionType::Merges:
      return player.ComposeTimes.Value;
    case MissionType::Cubes2048:
      return player.ComposeTimes_2048.Value;
    case MissionType::LoginDays:
      return player.LoginTimes.Value;
    case MissionType::AdsWatched:
      return player.AdPlayTimes.Value;
    case MissionType::SkillsUsed:
      return player.SkillUseTimes.Value;
    case MissionType::Revives:
      return player.ReviveTimes.Value;
  }
  return 0;
}

}  // namespace plinkora::game
