/*
 * Encodes a track as a WAV file, built whole in memory and then written out. Inner chunks are
 * finished first, because the outer length counts them.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr std::uint32_t kBytesPerSample = 2;

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The length leaves out the tag and itself. RIFF pads odd bodies, but all bodies here are even.
std::string Chunk(std::string tag, const std::string& body) {
  AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()), 4);
  return tag + body;
}

std::string Format() {
  std::string bytes;
  AppendLittleEndian(bytes, 1, 2);  // PCM
  AppendLittleEndian(bytes, 1, 2);  // channels
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);
  AppendLittleEndian(bytes, kBytesPerSample, 2);
  AppendLittleEndian(bytes, 8 * kBytesPerSample, 2);
  return bytes;
}

std::string Data(const Track& track) {
  std::string bytes;
  for (const double sample : track.samples()) {
    // Samples must stay within -1 to 1, since only the low 16 bits are kept: -1 gives -32767,
    // stored as 01 80, but 1.1 gives 36044, which reads back as -29492.
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)),
                       kBytesPerSample);
  }
  return bytes;
}

}  // namespace

// Written beside the target and renamed, or an interrupted build would take half a file as up to
// date.
void WriteWav(const std::filesystem::path& path, const Track& track) {
  const std::filesystem::path partial = path.string() + ".part";
  std::ofstream file(partial, std::ios::binary);
  file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", Data(track)));
  // Closing flushes the buffer, so the check below also catches late write errors before the
  // rename.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + partial.string());
  std::filesystem::rename(partial, path);
}

}  // namespace synth
