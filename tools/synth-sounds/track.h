#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// A sine that swells over `attack` seconds and then falls to 1/e every `decay` seconds.
struct Partial {
  double hertz;
  double level;
  double decay;
  double attack = 0.002;
};

// A sine whose pitch slides, quickly at first, as that of a struck or popped thing does.
struct Glide {
  double fromHertz;
  double toHertz;
  double level;
  double decay;
};

// Noise through a moving band filter. It is loudest at the fraction `peak` of its length.
struct Whoosh {
  double fromHertz;
  double toHertz;
  double level;
  double seconds;
  double peak;
};

// Mono sound that grows to hold whatever is mixed into it. Times are in seconds.
class Track {
 public:
  void Add(double start, const Partial& partial);
  void Add(double start, const Glide& glide);
  void Add(double start, const Whoosh& whoosh);

  void AddReverb(double level, double seconds);

  // Mixes what rings on past `seconds` into the beginning, so that the track repeats with no seam.
  void WrapAround(double seconds);

  // Cuts the inaudible tail and fades into the cut.
  void TrimTail();

  void NormalizePeak(double decibels);

  const std::vector<double>& samples() const { return samples_; }

 private:
  double* Reserve(double start, std::size_t count);
  double Peak() const;

  std::vector<double> samples_;
};

}  // namespace synth
