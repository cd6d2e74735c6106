#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/fields.h"

namespace plinkora::framework {

// The categories that the player can switch off. None is the master switch.
enum class SoundType : int32_t { None = 0, Bg = 1, UI = 2, Effect = 3, Skill = 4 };

constexpr auto EnumNames(SoundType) {
  using enum SoundType;
  return std::to_array<EnumName<SoundType>>(
      {{"None", None}, {"Bg", Bg}, {"UI", UI}, {"Effect", Effect}, {"Skill", Skill}});
}

// How a request for a name that a listed player already has is treated.
enum class SoundPlayMode : int32_t {
  // That player, left alone while it still sounds.
  Single = 1,
  // Never by name: requests overlap.
  Nature = 2,
  // That player, started again from the beginning.
  Break = 3,
};

enum class SoundPlayState : int32_t { None = 0, Loading = 1, Play = 2, Pause = 3, Stop = 4 };

}  // namespace plinkora::framework
