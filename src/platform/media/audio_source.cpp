/*
 * Keeps playback as arithmetic on the real-time clock: a start time, a pause time and a stored
 * state. That a sound has run out is worked out when state() is asked, so `state_` may still say
 * Playing after the end. Sources and listeners enter the shared AudioScene as they awake, and
 * Muted reads the listeners there.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/io/asset_source.h"
#include "platform/scene/fields.h"

namespace plinkora {
namespace {

double Now() { return Clock::Instance().realTime(); }

template <class T>
void Enlist(std::vector<Handle<T>>& list, T& component) {
  std::erase(list, Handle<T>());
  list.emplace_back(component);
}

}  // namespace

void AudioSource::SetClip(AudioClipRef clip) {
  Stop();
  clip_ = std::move(clip);
}

// A sound that stops looping plays its present round to the end; one that has ended stays so.
void AudioSource::SetLoop(bool loop) {
  // Stores a finish before `loop_` changes; otherwise looping an ended sound would set it playing
  // again.
  state_ = state();
  if (loop_ && clip_ && clip_->length() > 0.f) {
    // Drops the whole rounds: 5 seconds into a 2-second clip the start moves 4 later, which leaves
    // 1 second to play.
    startedAt_ += Elapsed() - std::fmod(Elapsed(), clip_->length());
  }
  loop_ = loop;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::Play() {
  if (!clip_ || !activeAndEnabled()) return;
  state_ = PlayState::Playing;
  startedAt_ = Now();
  ++playCount_;
}

void AudioSource::Pause() {
  if (!playing()) return;
  state_ = PlayState::Paused;
  pausedAt_ = Now();
}

void AudioSource::Resume() {
  if (state_ != PlayState::Paused) return;
  state_ = PlayState::Playing;
  // Played at 10, paused at 13 and resumed at 20, it now starts at 17, so the 3 seconds played
  // still count as 3.
  startedAt_ += Now() - pausedAt_;
}

PlayState AudioSource::state() const {
  // Play needs a clip and SetClip stops before it swaps one, which is why `clip_` is used here
  // without a check.
  const bool ranOut = state_ == PlayState::Playing && !loop_ && IsDue(clip_->length(), Elapsed());
  return ranOut ? PlayState::Finished : state_;
}

double AudioSource::Elapsed() const {
  return (state_ == PlayState::Paused ? pausedAt_ : Now()) - startedAt_;
}

void AudioSource::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("clip", clip_);
  fields.Add("volume", volume_);
  fields.Add("loop", loop_);
}

void AudioSource::Awake() {
  SetVolume(volume_);
  Enlist(AudioScene::Instance().sources_, *this);
}

void AudioListener::Awake() { Enlist(AudioScene::Instance().listeners_, *this); }

AudioScene& AudioScene::Instance() { return EngineOwned<AudioScene>(); }

bool AudioScene::Muted() const {
  bool anyExists = false;
  for (const Handle<AudioListener>& listener : listeners_) {
    // A listener that is gone does not count: with none left, sound is not muted.
    if (!listener) continue;
    if (listener->activeAndEnabled()) return false;
    anyExists = true;
  }
  return anyExists;
}

}  // namespace plinkora
