#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace plinkora {
class ScrollView;
class Text;
}  // namespace plinkora

namespace plinkora::game {

// How a counting number is written.
enum class NumberType { Plain = 0, Money = 1, Thousands = 2, MoneyWithSymbol = 3, Short = 4 };

// Runs the small animations that must outlast the popup that asked for them.
class BehaviourTools : public Behaviour {
 public:
  using NumEffCallBack = Action;

  static BehaviourTools& Instance();

  // Counts `text` from `start` by `value` in at most `count` steps, then calls back. Up to 20
  // steps lie `time2` seconds apart; more than that, NumberEffectDeltaTime.
  RoutineId SetNumberIncreaseEffect(Text& text, int start, int value,
                                    NumberType numberType = NumberType::Plain,
                                    NumEffCallBack callback = {}, float callbackDelay = 0.f,
                                    int count = 50, float time2 = 0.1f);
  // The same for scores, which are written with thousands separators.
  RoutineId SetLongNumberIncreaseEffect(Text& text, int64_t start, int64_t value,
                                        NumEffCallBack callback = {}, float callbackDelay = 0.f,
                                        int count = 50, float time2 = 0.1f);
  // The routines themselves, for callers that run them on their own behaviour.
  Task<> DoNumberEffect(Text& text, int start, int value, NumberType numberType = NumberType::Plain,
                        NumEffCallBack callback = {}, float callbackDelay = 0.f, int count = 50,
                        float time2 = 0.1f) const;
  Task<> DoLongNumberEffect(Text& text, int64_t start, int64_t value, NumEffCallBack callback = {},
                            float callbackDelay = 0.f, int count = 50, float time2 = 0.1f) const;

  static void ShowScrollTop(ScrollView& view);
  // The lifetime counter that a mission type follows; 0 for a type that follows none.
  static int GetMissionStartValue(int type);
  static void ClearConsole() {}

  float NumberEffectDeltaTime = 0.02f;

 protected:
  void Awake() override;

 private:
  float StepPause(int count, float time2) const;
};

}  // namespace plinkora::game
