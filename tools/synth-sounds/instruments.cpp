/*
 * Turns note names into pitches and adds each note to a track as one partial per overtone.
 */
#include "instruments.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

double Hertz(const std::string& note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const std::size_t semitone = kOctave.find(note.front());
  if (note.size() != 2 || semitone == std::string_view::npos)
    throw std::invalid_argument("not a note: " + note);
  // "C5" gives 0 - 9 + 12 = 3 semitones above A4, so about 523.25 Hz.
  const int aboveA4 = static_cast<int>(semitone) - 9 + 12 * (note.back() - '4');
  return 440 * std::exp2(aboveA4 / 12.0);
}

}  // namespace

void Play(Track& track, const Instrument& instrument, std::string_view notes, double start,
          double step, double level) {
  std::istringstream words{std::string(notes)};
  // Rests advance the time as well; a step of 0 sounds all the notes together as a chord.
  for (std::string note; words >> note; start += step) {
    if (note == "-") continue;
    for (const Overtone& overtone : instrument) {
      track.Add(start, Partial{Hertz(note) * overtone.ratio, level * overtone.level, overtone.decay,
                               overtone.attack});
    }
  }
}

}  // namespace synth
