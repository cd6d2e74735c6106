#pragma once

#include <string>

#include <SDL_mixer.h>

namespace plinkora {

// SDL_mixer, opened by name on the thread that opens the sound device. Linked into the app, it and
// the synthesiser, sound servers and decoders that it brings would all be loaded, and their
// constructors run, before the first frame could be drawn.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Paused) Paused = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;

  // The process's one copy, loaded on first use and never unloaded; null if it cannot be had, and
  // then `error` says why. Safe to call from any thread.
  static const MixerLibrary* Get(std::string& error);
};

}  // namespace plinkora
