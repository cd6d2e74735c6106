/*
 * Lists the game's sound effects with their mixing settings and renders them to tracks.
 */
#pragma once

#include <span>
#include <string_view>

#include "track.h"

namespace synth {

struct Effect {
  std::string_view name;
  void (*compose)(Track&);
  double reverb;
  double peakDecibels;
};

std::span<const Effect> Effects();

Track Render(const Effect& effect);

}  // namespace synth
