/*
 * Renders every effect and the music into WAV files in the folder given, exiting with 2 for wrong
 * usage and 1 for a failure.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "effects.h"
#include "music.h"
#include "wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: synth-sounds OUT_DIR\nWrites the game's effects and music as "
                 "OUT_DIR/<name>.wav.\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is no error, so the program can be run again.
    std::filesystem::create_directories(folder);
    for (const synth::Effect& effect : synth::Effects()) {
      synth::WriteWav(folder / (std::string(effect.name) + ".wav"), synth::Render(effect));
    }
    synth::WriteWav(folder / "bg.wav", synth::RenderMusic());
  } catch (const std::exception& error) {
    std::cerr << "synth-sounds: " << error.what() << '\n';
    return 1;
  }
}
