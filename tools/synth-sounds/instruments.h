#pragma once

#include <string_view>

#include "track.h"

namespace synth {

// One overtone of an instrument: a Partial whose pitch is a multiple of the note's.
struct Overtone {
  double ratio;
  double level;
  double decay;
  double attack = 0.002;
};

using Instrument = Overtone[3];

inline constexpr Instrument kMarimba = {{1, 1, 0.11}, {4, 0.25, 0.03}, {2, 0.12, 0.06}};
inline constexpr Instrument kChime = {{1, 1, 0.26}, {2, 0.28, 0.14}, {4.02, 0.07, 0.06}};
inline constexpr Instrument kMusicBox = {{1, 1, 0.55, 0.004}, {2, 0.16, 0.3}, {4, 0.06, 0.08}};
inline constexpr Instrument kHarp = {{1, 1, 0.42, 0.006}, {2, 0.3, 0.22, 0.004}, {3, 0.1, 0.12}};
inline constexpr Instrument kBass = {
    {1, 1, 0.7, 0.012}, {2, 0.45, 0.5, 0.01}, {3, 0.14, 0.25, 0.01}};
inline constexpr Instrument kPad = {{1, 1, 0.8, 0.9}, {1.004, 0.6, 0.8, 0.9}, {2, 0.2, 0.6, 0.9}};

// Plays white-key notes such as "C5 - E5 G5", `step` seconds apart; "-" is a rest.
void Play(Track& track, const Instrument& instrument, std::string_view notes, double start,
          double step, double level);

}  // namespace synth
