#include "platform/host/audio_output.h"

#include <algorithm>
#include <chrono>

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/media/sdl_handles.h"

namespace plinkora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
// The game's sounds are all mono and none is panned; mixed in stereo, each would be held in memory
// twice over. SDL spreads the mix over the device's speakers.
constexpr int kMixedChannels = 1;
// An effect that could not start in time would no longer match what is on screen.
constexpr double kMaxLateSeconds = 0.2;

bool OpenDevice() {
  const bool opened =
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMixedChannels, kBufferFrames) == 0;
  if (!opened) Log::Info(fmt::format("playing without sound: {}", SDL_GetError()));
  // SDL keeps an error text for each thread, and frees it by itself only for its own threads.
  SDL_TLSCleanup();
  return opened;
}

int VolumeOf(const AudioSource& source) {
  return AudioScene::Instance().Muted() ? 0 : static_cast<int>(source.volume() * MIX_MAX_VOLUME);
}

}  // namespace

AudioOutput::~AudioOutput() {
  if (opening_.valid()) open_ = opening_.get();
  samples_.clear();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::BeginOpening() { opening_ = std::async(std::launch::async, OpenDevice); }

bool AudioOutput::IsOpen() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    open_ = opening_.get();
    if (open_) Mix_AllocateChannels(kChannels);
  }
  return open_;
}

void AudioOutput::Update(bool suspended) {
  if (!IsOpen()) return;
  for (int channel = 0; channel < kChannels; ++channel) Follow(channel, suspended);
  std::erase_if(samples_, [](const auto& entry) { return entry.first.expired(); });
  if (suspended) return;

  for (const Handle<AudioSource>& source : AudioScene::Instance().sources()) {
    if (source && source->playing() &&
        std::ranges::find(channels_, source, &Channel::source) == channels_.end()) {
      Start(*source);
    }
  }
}

int AudioOutput::AudibleCount() const {
  int count = 0;
  for (int channel = 0; open_ && channel < kChannels; ++channel) {
    if (Mix_Playing(channel) && !Mix_Paused(channel) && Mix_Volume(channel, -1) > 0) ++count;
  }
  return count;
}

// The device lags the clock a little, so a sound that has finished is left to ring out.
void AudioOutput::Follow(int channel, bool suspended) {
  Channel& slot = channels_[channel];
  if (slot.playCount == 0) return;
  const AudioSource* source = slot.source.get();
  const bool current = source != nullptr && source->playCount() == slot.playCount;
  const PlayState state = current ? source->state() : PlayState::Stopped;
  const bool silent = Mix_Playing(channel) == 0;
  if (state == PlayState::Stopped || (state == PlayState::Finished && (slot.loops || silent)) ||
      (silent && source->loop())) {
    Mix_HaltChannel(channel);
    slot = {};
    return;
  }

  Mix_Volume(channel, VolumeOf(*source));
  if (suspended || state == PlayState::Paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void AudioOutput::Start(AudioSource& source) {
  if (!source.loop() && source.Elapsed() > kMaxLateSeconds) return;
  const auto slot = std::ranges::find(channels_, uint64_t{0}, &Channel::playCount);
  Mix_Chunk* samples = SamplesOf(source.clip());
  if (slot == channels_.end() || samples == nullptr) return;

  *slot = {source, source.playCount(), source.loop()};
  const auto channel = static_cast<int>(slot - channels_.begin());
  Mix_Volume(channel, VolumeOf(source));
  Mix_PlayChannel(channel, samples, source.loop() ? -1 : 0);
}

Mix_Chunk* AudioOutput::SamplesOf(const AudioClipRef& clip) {
  const auto [entry, isNew] = samples_.try_emplace(clip);
  if (isNew) entry->second.reset(Mix_LoadWAV_RW(StreamOver(clip->wav()).get(), 0), Mix_FreeChunk);
  return entry->second.get();
}

}  // namespace plinkora
