/*
 * Defines the layers, life states and requests that window code shares, and the callback type that
 * hands a window back. The layer numbers take part in arithmetic for sorting order, depth and
 * grouping, so their values matter and not just their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

// Declared only, since the reference in WindowAction needs no definition, and the header that
// defines it can include this one without a cycle.
class BUController;

// From back to front, in four groups of three. The first of a group is its base layer.
enum class UViewLayer : uint16_t {
  // Counting starts at 1, which WindowOrderHelper relies on when it finds a group with (value - 1)
  // / 3. A layer added in between shifts the groups after it.
  Bottom = 1,
  Bottom1,
  Bottom2,
  Middle,
  Middle1,
  Middle2,
  Top,
  Top1,
  Top2,
  Screen,
  Screen1,
  Screen2,
};

// "Start" means that the request is queued, and "Anim" that it is being carried out.
enum class ULifeState {
  // Starts at 1, so a zeroed value matches no state.
  None = 1,
  PreLoad,
  ShowStart,
  ShowAnim,
  Showed,
  HideStart,
  HideAnim,
  Hided,
  CloseStart,
  CloseAnim,
  Closed,
};

enum class URequestCmd { None, PreLoad, Show, Hide, Close };

// The unused parameter only selects the overload. The array takes its size from the entries, so an
// enumerator that is left out here goes unnoticed by the compiler.
constexpr auto EnumNames(UViewLayer /*layer*/) {
  using enum UViewLayer;
  return std::array{
      EnumName{"Bottom", Bottom}, EnumName{"Bottom1", Bottom1}, EnumName{"Bottom2", Bottom2},
      EnumName{"Middle", Middle}, EnumName{"Middle1", Middle1}, EnumName{"Middle2", Middle2},
      EnumName{"Top", Top},       EnumName{"Top1", Top1},       EnumName{"Top2", Top2},
      EnumName{"Screen", Screen}, EnumName{"Screen1", Screen1}, EnumName{"Screen2", Screen2}};
}

constexpr auto EnumNames(ULifeState /*state*/) {
  using enum ULifeState;
  return std::array{EnumName{"None", None},
                    EnumName{"PreLoad", PreLoad},
                    EnumName{"ShowStart", ShowStart},
                    EnumName{"ShowAnim", ShowAnim},
                    EnumName{"Showed", Showed},
                    EnumName{"HideStart", HideStart},
                    EnumName{"HideAnim", HideAnim},
                    EnumName{"Hided", Hided},
                    EnumName{"CloseStart", CloseStart},
                    EnumName{"CloseAnim", CloseAnim},
                    EnumName{"Closed", Closed}};
}

constexpr auto EnumNames(URequestCmd /*request*/) {
  using enum URequestCmd;
  return std::array{EnumName{"None", None}, EnumName{"PreLoad", PreLoad}, EnumName{"Show", Show},
                    EnumName{"Hide", Hide}, EnumName{"Close", Close}};
}

using WindowAction = VeGameAction<BUController&>;

}  // namespace plinkora::framework
