#include "effects.h"

#include "instruments.h"

// Every pitched effect keeps to the pentatonic scale on C, so that it agrees with the music and
// with any other effect that sounds at the same time.

namespace synth {
namespace {

void Shot(Track& track) {
  constexpr double kLanding = 0.17;
  track.Add(0, Glide{240, 660, 0.8, 0.035});
  track.Add(0, Whoosh{700, 2400, 0.4, kLanding, 0.25});
  track.Add(kLanding, Glide{420, 196, 0.7, 0.022});
}

void Compose(Track& track) {
  track.Add(0, Glide{330, 784, 0.6, 0.018});
  Play(track, kMarimba, "G5 C6", 0.01, 0.05, 0.7);
}

void Combo(Track& track) { Play(track, kChime, "C6 E6 G6 C7", 0, 0.05, 1); }

// The effect starts with the swing; the head comes down when the "hammer" clip says so.
void Hammer(Track& track) {
  constexpr double kImpact = 0.55;
  track.Add(0, Glide{260, 520, 0.2, 0.04});
  track.Add(kImpact - 0.25, Whoosh{300, 1700, 0.5, 0.27, 0.85});
  track.Add(kImpact, Glide{300, 80, 1, 0.06});
  track.Add(kImpact, Whoosh{2600, 700, 0.8, 0.16, 0.02});
  Play(track, kMarimba, "G4", kImpact, 0, 0.5);
  Play(track, kMarimba, "A6 E6 G6 D6", kImpact + 0.06, 0.055, 0.12);
}

void Refresh(Track& track) {
  track.Add(0, Whoosh{500, 3000, 0.9, 0.34, 0.4});
  Play(track, kMarimba, "C5 G5 D5 A5 E5 C6", 0, 0.042, 0.5);
}

void Spin(Track& track) {
  Play(track, kMarimba, "E5 G5", 0, 0.05, 0.6);
  Play(track, kChime, "C6", 0.11, 0, 1);
}

void Reward(Track& track) {
  Play(track, kMarimba, "C5 E5 G5", 0, 0.075, 1);
  Play(track, kChime, "G5 C6 E6 G6 - E6 G6", 0.075, 0.075, 0.6);
}

void First(Track& track) {
  Play(track, kMarimba, "G4 C5 E5 G5 - E5 G5", 0, 0.11, 1);
  Play(track, kChime, "G5 C6 E6 G6 - E6 C6", 0, 0.11, 0.45);
  Play(track, kHarp, "C4 G4 C5 E5", 0.66, 0.015, 0.4);
  Play(track, kChime, "G6 A6 C7", 0.82, 0.07, 0.22);
}

// The end of a game is also its payday, so the phrase settles instead of drooping.
void End(Track& track) {
  Play(track, kMusicBox, "A5 G5 E5 D5 - C5", 0, 0.15, 1);
  Play(track, kHarp, "A3 - - G3", 0, 0.15, 0.6);
  Play(track, kHarp, "C3 G3 E4 G4", 0.75, 0.035, 0.5);
}

// What is heard on every move is quietest and driest. The peaks leave room for several at once.
constexpr Effect kEffects[] = {
    {"shot", Shot, 0.04, -11},    {"compose", Compose, 0.15, -9}, {"combo", Combo, 0.3, -14},
    {"hammer", Hammer, 0.12, -5}, {"refresh", Refresh, 0.2, -9},  {"spin", Spin, 0.2, -10},
    {"reward", Reward, 0.3, -7},  {"first", First, 0.3, -6},      {"end", End, 0.3, -7},
};

}  // namespace

std::span<const Effect> Effects() { return kEffects; }

Track Render(const Effect& effect) {
  Track track;
  effect.compose(track);
  track.AddReverb(effect.reverb, 0.8);
  track.TrimTail();
  track.NormalizePeak(effect.peakDecibels);
  return track;
}

}  // namespace synth
