#pragma once

#include <filesystem>

#include "track.h"

namespace synth {

// Writes 16-bit mono PCM. Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Track& track);

}  // namespace synth
