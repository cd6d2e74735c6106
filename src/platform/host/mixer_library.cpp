/*
 * Binds SDL_mixer's functions at run time, so the program can start without the library and learn
 * of its absence from Get. Callers go through the function pointers of one MixerLibrary.
 */
#include "platform/host/mixer_library.h"

#include "platform/core/shared_library.h"

namespace plinkora {
namespace {

// The name that every SDL_mixer 2 release answers to.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

// All or nothing: the chain stops at the first symbol that cannot be bound and returns false, so a
// true result means that every pointer here is set. A function added to the table needs its line
// here too.
bool BindAll(void* library, MixerLibrary& mixer) {
  return BindSymbol(library, "Mix_OpenAudio", mixer.OpenAudio) &&
         BindSymbol(library, "Mix_CloseAudio", mixer.CloseAudio) &&
         BindSymbol(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
         BindSymbol(library, "Mix_QuerySpec", mixer.QuerySpec) &&
         BindSymbol(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
         BindSymbol(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) &&
         BindSymbol(library, "Mix_FreeChunk", mixer.FreeChunk) &&
         BindSymbol(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
         BindSymbol(library, "Mix_HaltChannel", mixer.HaltChannel) &&
         BindSymbol(library, "Mix_Pause", mixer.Pause) &&
         BindSymbol(library, "Mix_Resume", mixer.Resume) &&
         BindSymbol(library, "Mix_Playing", mixer.Playing) &&
         BindSymbol(library, "Mix_Paused", mixer.Paused) &&
         BindSymbol(library, "Mix_Volume", mixer.Volume);
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  return SharedLibraryOnce<MixerLibrary, BindAll>(kSoname, error);
}

}  // namespace plinkora
