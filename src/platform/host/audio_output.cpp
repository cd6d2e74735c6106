#include "platform/host/audio_output.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/host/alsa_errors.h"
#include "platform/host/mixer_library.h"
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

// SDL's audio is started here rather than by the mixer, so that the sound library below it is
// loaded and told where its errors go before a device is opened. The mixer then finds it started.
bool OpenAudio(const MixerLibrary& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SendAlsaErrorsToLog();
  return mixer.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kMixedChannels, kBufferFrames) == 0;
}

// The mixer, or null when the game plays in silence. Silence is worth a warning: the player may
// wonder why there is no sound.
const MixerLibrary* OpenDevice() {
  std::string error;
  const MixerLibrary* mixer = MixerLibrary::Get(error);
  if (mixer != nullptr && !OpenAudio(*mixer)) {
    error = SDL_GetError();
    mixer = nullptr;
  }
  if (mixer == nullptr) Log::Warning(fmt::format("playing without sound: {}", error));
  // The mixer stamps a pause with SDL's clock and takes one stamped 0 for none, so a sound paused
  // in SDL's first millisecond would play on.
  if (mixer != nullptr && SDL_GetTicks64() == 0) SDL_Delay(1);
  // SDL keeps an error text for each thread, and frees it by itself only for its own threads.
  SDL_TLSCleanup();
  return mixer;
}

int VolumeOf(const AudioSource& source) {
  return AudioScene::Instance().Muted() ? 0 : static_cast<int>(source.volume() * MIX_MAX_VOLUME);
}

}  // namespace

AudioOutput::~AudioOutput() {
  if (opening_.valid()) mixer_ = opening_.get();
  samples_.clear();
  if (mixer_ != nullptr) mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::BeginOpening() { opening_ = std::async(std::launch::async, OpenDevice); }

bool AudioOutput::IsOpen() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    mixer_ = opening_.get();
    if (mixer_ != nullptr) mixer_->AllocateChannels(kChannels);
  }
  return mixer_ != nullptr;
}

void AudioOutput::Update(bool suspended) {
  if (!IsOpen()) return;
  for (int channel = 0; channel < kChannels; ++channel) Follow(channel, suspended);
  // A clip that only its samples hold is no longer wanted.
  std::erase_if(samples_, [](const auto& entry) {
    return entry.first.use_count() <= (entry.second.clip ? 1 : 0);
  });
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
  for (int channel = 0; mixer_ != nullptr && channel < kChannels; ++channel) {
    if (mixer_->Playing(channel) != 0 && mixer_->Paused(channel) == 0 &&
        mixer_->Volume(channel, -1) > 0) {
      ++count;
    }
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
  const bool silent = mixer_->Playing(channel) == 0;
  if (state == PlayState::Stopped || (state == PlayState::Finished && (slot.loops || silent)) ||
      (silent && source->loop())) {
    mixer_->HaltChannel(channel);
    slot = {};
    return;
  }

  mixer_->Volume(channel, VolumeOf(*source));
  if (suspended || state == PlayState::Paused) {
    mixer_->Pause(channel);
  } else {
    mixer_->Resume(channel);
  }
}

void AudioOutput::Start(AudioSource& source) {
  if (!source.loop() && source.Elapsed() > kMaxLateSeconds) return;
  const auto slot = std::ranges::find(channels_, uint64_t{0}, &Channel::playCount);
  Mix_Chunk* samples = SamplesOf(source.clip());
  if (slot == channels_.end() || samples == nullptr) return;

  *slot = {source, source.playCount(), source.loop()};
  const auto channel = static_cast<int>(slot - channels_.begin());
  mixer_->Volume(channel, VolumeOf(source));
  mixer_->PlayChannelTimed(channel, samples, source.loop() ? -1 : 0, -1);
}

Mix_Chunk* AudioOutput::SamplesOf(const AudioClipRef& clip) {
  const auto [entry, isNew] = samples_.try_emplace(clip);
  if (isNew) entry->second = Load(clip);
  return entry->second.chunk.get();
}

// Converted, a clip would be held twice; music is most of the sound there is, so the clip's own
// samples are played wherever they suit the device as they are.
AudioOutput::Samples AudioOutput::Load(const AudioClipRef& clip) const {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  const auto pcm = clip->pcm();
  if (pcm && !pcm->samples.empty() && mixer_->QuerySpec(&frequency, &format, &channels) != 0 &&
      pcm->frequency == frequency && pcm->format == format && pcm->channels == channels) {
    // The mixer only reads the samples, though its signature does not say so.
    auto* samples = reinterpret_cast<Uint8*>(const_cast<char*>(pcm->samples.data()));
    const auto size = static_cast<Uint32>(pcm->samples.size());
    return {clip, {mixer_->QuickLoad_RAW(samples, size), mixer_->FreeChunk}};
  }
  return {nullptr, {mixer_->LoadWAV_RW(StreamOver(clip->wav()).get(), 0), mixer_->FreeChunk}};
}

}  // namespace plinkora
