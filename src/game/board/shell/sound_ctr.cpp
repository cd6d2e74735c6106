/*
 * Plays music on one audio source and effects on a pool that grows on demand. Awake loads the
 * clips by name and splits the node's sources into music and pool, and Start then applies the
 * stored mute setting. Fades are routines that move a source's volume in small timed steps. Muting
 * drops new effects and cross-fades but leaves the music running at volume 0.
 */
#include "game/board/shell/sound_ctr.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/board/player/stored_keys.h"
#include "game/board/shell/yielders.h"
#include "platform/core/engine_owned.h"
#include "platform/core/random.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kAudioPath = "Audio/";
constexpr std::array kMusicNames{"bg"};
constexpr std::array kSoundNames{"compose", "end",  "first", "hammer", "refresh",
                                 "reward",  "shot", "spin",  "combo"};

constexpr int kPlaylistTracks = 7;
constexpr float kFadeStep = 0.05f;
constexpr float kFadeStepSeconds = 0.05f;
// A fade-out stops here rather than at silence. From full volume that is about 18 steps of 0.05,
// or 0.9 seconds.
constexpr float kFadedVolume = 0.1f;

template <class Clips>
AudioClipRef FindClip(const Clips& clips, std::string_view name) {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second;
}

void Play(AudioSource& source, AudioClipRef clip, bool loop) {
  source.SetClip(std::move(clip));
  source.SetLoop(loop);
  source.Play();
}

// Not a coroutine itself: the volume changes as soon as this is called, and the returned pause is
// what the caller awaits.
Task<> StepVolume(AudioSource& source, float change) {
  source.SetVolume(source.volume() + change);
  return Yielders::Pause(kFadeStepSeconds);
}

Task<> FadeAndStop(AudioSource* source) {
  // A source already at or below the faded volume, such as muted music, skips the loop and stops
  // at once.
  while (source->volume() > kFadedVolume) {
    auto step = StepVolume(*source, -kFadeStep);
    co_await step;
  }
  source->Stop();
}

Task<> DoFadeoutSound(AudioSource* source) {
  auto fade = FadeAndStop(source);
  co_await fade;
  // The source has stopped by now, so full volume can be restored unheard for its next use.
  source->SetVolume(1.f);
}

}  // namespace

SoundCtr& SoundCtr::Instance() { return *EngineOwned<Handle<SoundCtr>>(); }

void SoundCtr::Awake() {
  EngineOwned<Handle<SoundCtr>>() = this;
  Init();
  musicSource_ = &node().Get<AudioSource>();
  soundSources_ = node().GetComponents<AudioSource>();
  // The music source leaves the pool, so an effect can never take it over. The node must carry at
  // least one source for this.
  soundSources_.erase(soundSources_.begin());
}

void SoundCtr::Start() {
  // Any stored value but 0 mutes. This waits for Start because it needs the music source that
  // Awake finds.
  SetAudioState(StoredSettings::Instance().GetInt(keys::kMuted) == 0 ? 0 : 1);
}

void SoundCtr::Update() {
  if (isStartLoop_ && !musicSource_->playing()) PlayNextTrack();
}

void SoundCtr::Init() {
  const auto load = [](const char* name) {
    return Resources::Instance().LoadAudio(std::string(kAudioPath) + name);
  };
  for (const char* name : kMusicNames) musicGroup_[name] = load(name);
  for (const char* name : kSoundNames) soundGroup_[name] = load(name);
}

void SoundCtr::PlayMusic(std::string_view name) {
  // The mute is not tested: muted music plays on at volume 0, so it is heard again as soon as the
  // volume is restored.
  if (auto clip = FindClip(musicGroup_, name)) Play(*musicSource_, std::move(clip), true);
}

void SoundCtr::PlaySound(std::string_view name, bool isLoop) {
  AudioClipRef clip = FindClip(soundGroup_, name);
  // A muted effect is dropped, not kept for later.
  if (muted_ || !clip) return;
  AudioSource& source = IdleSource();
  // A fade that was cut short has left its source quiet.
  source.SetVolume(1.f);
  Play(source, std::move(clip), isLoop);
}

void SoundCtr::StopSound(std::string_view name) {
  for (AudioSource* source : SourcesOf(name)) source->Stop();
}

void SoundCtr::FadeOutSound(std::string_view name) {
  for (AudioSource* source : SourcesOf(name)) StartRoutine(DoFadeoutSound(source));
}

void SoundCtr::SetAudioState(int value) {
  muted_ = value == 1;
  musicSource_->SetVolume(muted_ ? 0.f : 1.f);
}

void SoundCtr::ChangeMusic(std::string_view name) { CrossFade(name, false); }

void SoundCtr::PlayMusicOnce(std::string_view name) { CrossFade(name, true); }

void SoundCtr::LoopAllMusic() {
  isStartLoop_ = true;
  playIndex_ = Random::Instance().Range(0, kPlaylistTracks - 1);
  PlayNextTrack();
}

AudioSource& SoundCtr::IdleSource() {
  // A source that has finished is used again, and a new one is added only when all are busy. The
  // pool thus grows to the largest number of effects that overlapped and does not shrink.
  const auto idle = std::ranges::find(soundSources_, false, &AudioSource::playing);
  if (idle != soundSources_.end()) return **idle;
  return *soundSources_.emplace_back(&node().AddComponent<AudioSource>());
}

std::vector<AudioSource*> SoundCtr::SourcesOf(std::string_view name) const {
  const AudioClipRef clip = FindClip(soundGroup_, name);
  std::vector<AudioSource*> sources;
  for (AudioSource* source : soundSources_) {
    // The test for a clip matters: for an unknown name the clip is null, and it would otherwise
    // match a pool source that has no clip yet.
    if (clip && source->clip() == clip) sources.push_back(source);
  }
  return sources;
}

void SoundCtr::CrossFade(std::string_view name, bool once) {
  AudioClipRef clip = FindClip(musicGroup_, name);
  if (muted_ || !clip) return;
  // Two cross-fades at once would pull the one music volume both ways. This also ends any effect
  // fades under way, since they run on the same behaviour.
  StopAllRoutines();
  StartRoutine(DoChangeMusic(std::move(clip), once));
}

Task<> SoundCtr::DoChangeMusic(AudioClipRef clip, bool once) {
  auto fadeOut = FadeAndStop(musicSource_);
  co_await fadeOut;
  // The new clip starts at the volume where the fade-out ended, about 0.1, and the loop below
  // raises it to 1.
  Play(*musicSource_, clip, !once);
  // Muting in the middle of the fade wins over it.
  while (!muted_ && musicSource_->volume() < 1.f) {
    auto step = StepVolume(*musicSource_, kFadeStep);
    co_await step;
  }
}

void SoundCtr::PlayNextTrack() {
  PlayMusic(std::to_string(playIndex_));
  // Wraps round after the last track: from 6, (6 + 1) % 7 gives 0.
  playIndex_ = (playIndex_ + 1) % kPlaylistTracks;
}

}  // namespace plinkora::game
