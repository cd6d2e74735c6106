/*
 * Drives a video clip and its sound from one start time. Play opens the clip afresh, since a clip
 * moves only forwards, and draws its first frame at once. Update then asks for the frame due by
 * the elapsed time and ends playback when none is left.
 */
#include "platform/media/video_player.h"

#include <utility>

#include "platform/core/clock.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace plinkora {

void VideoPlayer::SetUrl(std::filesystem::path url) {
  Stop();
  clip_.reset();
  url_ = std::move(url);
}

void VideoPlayer::Play() {
  Stop();
  clip_ = url_.empty() ? nullptr : VideoClip::Open(url_);
  if (!clip_ || !target_) return;
  playing_ = true;
  startedAt_ = Clock::Instance().realTime();
  clip_->AdvanceTo(0.0, *target_);
  AudioSource& sound = Sound();
  sound.SetClip(clip_->audio());
  sound.SetVolume(muted_ ? 0.f : 1.f);
  sound.Play();
}

void VideoPlayer::Stop() {
  playing_ = false;
  if (AudioSource* sound = node().GetComponent<AudioSource>()) sound->Stop();
}

double VideoPlayer::time() const {
  return playing_ ? Clock::Instance().realTime() - startedAt_ : 0.0;
}

// The flag is kept as well, so that a mute set before Play holds for the sound it starts.
void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  if (track != 0) return;
  muted_ = mute;
  if (AudioSource* sound = node().GetComponent<AudioSource>()) sound->SetVolume(mute ? 0.f : 1.f);
}

// The last frame stays on the texture once the clip has ended.
void VideoPlayer::Update() {
  if (!playing_ || !clip_ || !target_) return;
  if (!clip_->AdvanceTo(time(), *target_)) playing_ = false;
}

AudioSource& VideoPlayer::Sound() { return node().GetOrAddComponent<AudioSource>(); }

}  // namespace plinkora
