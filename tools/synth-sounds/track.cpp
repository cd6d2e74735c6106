/*
 * Synthesizes sounds sample by sample into one growing buffer. Each Add mixes its sound onto what
 * is there, so sounds may overlap and come in any order, while Reserve lengthens the buffer as
 * needed. The other public methods work on the whole buffer and belong after the last Add:
 * AddReverb appends a tail, WrapAround folds the end or TrimTail cuts it, and NormalizePeak sets
 * the final level.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;

// After this many decay times a sound is 70 dB down, and stopping it makes no click.
constexpr double kAudibleDecays = 8;

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Multiplied in once per sample, this brings a level down to 1/e after `decay` seconds.
double FactorPerSample(double decay) { return std::exp(-1 / (decay * kSampleRate)); }

// Adds a train of echoes, each duller than the last, that dies away in about `seconds`.
void AddEchoes(const std::vector<double>& dry, std::size_t delay, double seconds,
               std::vector<double>& wet) {
  // An echo returns every `delay` samples, so after `seconds` the factors multiply to 0.001, which
  // is 60 dB down.
  const double feedback = std::pow(0.001, static_cast<double>(delay) / (seconds * kSampleRate));
  std::vector<double> line(dry.size());
  double dulled = 0;
  for (std::size_t i = delay; i < dry.size(); ++i) {
    // A low-pass filter inside the loop, so each round loses more of its treble.
    dulled += 0.45 * (line[i - delay] - dulled);
    line[i] = dry[i - delay] + feedback * dulled;
    wet[i] += line[i];
  }
}

// An all-pass filter, which smears separate echoes into a wash.
void Diffuse(std::vector<double>& sound, std::size_t delay) {
  std::vector<double> line(delay);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    double& slot = line[i % delay];
    const double delayed = slot;
    slot = sound[i] + 0.6 * delayed;
    sound[i] = delayed - 0.6 * slot;
  }
}

}  // namespace

// A two-pole resonator rather than sin() and exp(): the music has tens of millions of such samples.
void Track::Add(double start, const Partial& partial) {
  const std::size_t count = SampleCount(partial.decay * kAudibleDecays);
  const double step = partial.hertz * kRadiansPerHertz;
  const double damping = FactorPerSample(partial.decay);
  // Each sample follows from the two before it: next = 2r cos(step) * current - r * r * previous,
  // which gives a sine that decays by r per sample. The start values 0 and sin(step) set its phase
  // and level.
  const double pull = 2 * damping * std::cos(step);
  const double drag = damping * damping;
  const double opening = FactorPerSample(partial.attack);

  double* out = Reserve(start, count);
  double previous = 0;
  double current = partial.level * std::sin(step);
  // Falls from 1 towards 0, so that the sound fades in over the attack.
  double closed = 1;
  for (std::size_t i = 0; i < count; ++i) {
    out[i] += current * (1 - closed);
    const double next = pull * current - drag * previous;
    previous = current;
    current = next;
    closed = closed > 1e-9 ? closed * opening : 0;  // denormal numbers are very slow
  }
}

void Track::Add(double start, const Glide& glide) {
  const std::size_t count = SampleCount(glide.decay * kAudibleDecays);
  double* out = Reserve(start, count);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Falls from 1 to 0 and drives both loudness and pitch, so the glide nears its target pitch as
    // it fades.
    const double left = std::exp(-time / glide.decay);
    // The phase is summed up because the pitch changes; multiplying the time by the current pitch
    // would bend it wrongly.
    phase += std::lerp(glide.toHertz, glide.fromHertz, left) * kRadiansPerHertz;
    out[i] += glide.level * left * (1 - std::exp(-time / 0.002)) * std::sin(phase);
  }
}

void Track::Add(double start, const Whoosh& whoosh) {
  const std::size_t count = SampleCount(whoosh.seconds);
  double* out = Reserve(start, count);
  std::minstd_rand random;  // unlike the distributions, this yields the same numbers everywhere
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    const double noise = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    const double tuning = std::lerp(whoosh.fromHertz, whoosh.toHertz, progress) * kRadiansPerHertz;
    // A resonant filter in two state variables, whose band-pass output follows the moving pitch.
    low += tuning * band;
    band += tuning * (noise - low - 0.5 * band);
    // Rises to 1 at `peak` and falls back to 0. With a peak of 0.25, progress 0.125 gives 0.5,
    // squared to 0.25. The peak must lie strictly between 0 and 1.
    const double swell = std::min(progress / whoosh.peak, (1 - progress) / (1 - whoosh.peak));
    out[i] += whoosh.level * swell * swell * band;
  }
}

void Track::AddReverb(double level, double seconds) {
  // Makes room for the tail first, since the echoes are no longer than the buffer.
  samples_.resize(samples_.size() + SampleCount(seconds));
  std::vector<double> wet(samples_.size());
  // Prime delays, so that the echoes never pile up into a pitch.
  for (const std::size_t delay : {1301u, 1543u, 1787u, 2053u})
    AddEchoes(samples_, delay, seconds, wet);
  for (const std::size_t delay : {241u, 557u}) Diffuse(wet, delay);
  for (std::size_t i = 0; i < wet.size(); ++i) samples_[i] += level / 4 * wet[i];
}

void Track::WrapAround(double seconds) {
  const std::size_t length = SampleCount(seconds);
  // Reads only from `length` on and writes only below it, so nothing is folded twice.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
}

void Track::TrimTail() {
  // About 52 dB below the peak.
  const double inaudible = Peak() / 400;
  while (!samples_.empty() && std::abs(samples_.back()) < inaudible) samples_.pop_back();

  const std::size_t fade = samples_.size() / 8;
  for (std::size_t i = 0; i < fade; ++i) {
    // The last sample gets 0, so the cut end makes no click.
    samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
}

void Track::NormalizePeak(double decibels) {
  // For -6 dB the peak becomes about 0.5.
  const double gain = std::pow(10, decibels / 20) / Peak();
  for (double& sample : samples_) sample *= gain;
}

double* Track::Reserve(double start, std::size_t count) {
  const std::size_t first = SampleCount(start);
  // Never shortens the track. Resizing may move the samples, so the returned pointer holds only
  // until the next change of length.
  samples_.resize(std::max(samples_.size(), first + count));
  return samples_.data() + first;
}

double Track::Peak() const {
  double peak = 0;
  for (const double sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace synth
