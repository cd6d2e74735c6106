/*
 * Composes the background music from a table of bars and renders it as a loop. Each bar lays four
 * instruments over the same start time; reverb, folding and levelling then work on the finished
 * track, in that order.
 */
#include "music.h"

#include <string_view>

#include "instruments.h"

namespace synth {
namespace {

constexpr double kEighthSeconds = 0.35;
constexpr double kBarSeconds = 6 * kEighthSeconds;

// One bar in the notation of Play. Bass and pad sound at once as chords, while harp and melody
// need six entries, one for each eighth, to fill the bar.
struct Bar {
  std::string_view bass;
  std::string_view pad;
  std::string_view harp;
  std::string_view melody;
};

// clang-format off
constexpr Bar kBars[] = {
    {"C3", "E4 G4", "- G3 E4 G4 E4 -", "E5 -  -  D5 E5 G5"},
    {"A2", "C4 G4", "- E3 C4 E4 C4 -", "E5 -  -  -  C5 - "},
    {"F2", "C4 A4", "- F3 C4 E4 C4 -", "A4 -  C5 -  E5 - "},
    {"G2", "D4 G4", "- G3 B3 D4 G4 -", "D5 -  -  -  -  - "},

    {"C3", "E4 G4", "- G3 E4 G4 E4 -", "E5 -  -  D5 E5 G5"},
    {"E3", "D4 G4", "- G3 B3 E4 B3 -", "B5 -  -  -  G5 - "},
    {"F2", "C4 A4", "- F3 C4 F4 C4 -", "A5 -  G5 -  E5 - "},
    {"G2", "D4 G4", "- G3 B3 D4 B3 -", "G5 -  -  -  -  - "},

    {"F2", "C4 A4", "- F3 A3 C4 E4 -", "A5 -  -  G5 A5 C6"},
    {"E3", "C4 G4", "- G3 C4 E4 C4 -", "G5 -  -  -  E5 - "},
    {"D3", "C4 F4", "- A3 D4 F4 D4 -", "F5 -  E5 -  D5 - "},
    {"A2", "C4 E4", "- E3 A3 C4 E4 -", "E5 -  -  -  -  - "},

    {"F2", "C4 A4", "- F3 C4 E4 C4 -", "A4 -  C5 -  E5 - "},
    {"G2", "D4 G4", "- G3 B3 D4 B3 -", "D5 -  -  E5 D5 - "},
    {"C3", "E4 G4", "- G3 C4 E4 G4 -", "C5 -  -  -  -  - "},
    {"G2", "D4 G4", "- G3 C4 D4 B3 -", "-  -  -  -  G4 D5"},
};
// clang-format on

}  // namespace

Track RenderMusic() {
  Track track;
  double start = 0;
  for (const Bar& bar : kBars) {
    Play(track, kBass, bar.bass, start, 0, 0.6);
    Play(track, kPad, bar.pad, start, 0, 0.35);
    Play(track, kHarp, bar.harp, start, kEighthSeconds, 0.32);
    Play(track, kMusicBox, bar.melody, start, kEighthSeconds, 0.6);
    start += kBarSeconds;
  }
  track.AddReverb(0.4, 2.2);
  // The reverb rings on past the last bar, and here that tail is added to the beginning, so the
  // loop has no gap. The length is 16 bars of 2.1 s, or 33.6 s.
  track.WrapAround(start);
  // Comes last because the folded tail can raise the peak.
  track.NormalizePeak(-17);
  return track;
}

}  // namespace synth
