#pragma once

#include <filesystem>

#include "platform/core/color.h"

namespace plinkora::test {

struct TestClip {
  double seconds = 1.0;
  int width = 32;
  int height = 32;
  int framesPerSecond = 10;
  // Frames before half the length are this colour, the others the second.
  Color first{1.f, 0.f, 0.f, 1.f};
  Color second{0.f, 0.f, 1.f, 1.f};
  bool sound = false;
};

// Encodes the clip as an MP4 file, MPEG-4 video with AAC sound. Throws std::runtime_error.
void WriteTestClip(const std::filesystem::path& file, const TestClip& clip);

}  // namespace plinkora::test
