/*
 * Plays one named sound through an AudioSource on a node of its own. Play without a clip asks
 * SoundClipHelper for one, and OnLoadedPlay puts it on the source and calls Play again. PlayState
 * keeps the player's own step, such as Loading, beside the state of the source. silenced_ marks a
 * source held paused by its category's switch, which FollowSwitch resumes once the category is on.
 */
#include "framework/content/sound/sound_player.h"

#include "framework/content/sound/sound_clip_helper.h"
#include "framework/content/sound/sound_manager.h"
#include "framework/content/sound/sound_switch_helper.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/trans_util.h"
#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

SoundPlayer::SoundPlayer() {
  Node* root = TransformHub::Instance().rootSound.get();
  Node& node = Node::Create(std::string(kNodeName), root);
  TransUtil::ResetTransform(node);
  mSoundGo = node;
  mAudioSource = node.AddComponent<AudioSource>();
}

float SoundPlayer::Volumn() const { return mAudioSource ? mAudioSource->volume() : 0.f; }
void SoundPlayer::SetVolumn(float volume) {
  if (mAudioSource) mAudioSource->SetVolume(volume);
}
bool SoundPlayer::Loop() const { return mAudioSource && mAudioSource->loop(); }
void SoundPlayer::SetLoop(bool loop) {
  if (mAudioSource) mAudioSource->SetLoop(loop);
}

void SoundPlayer::SetSoundType(SoundType type) {
  mCurType = type;
  // Other types leave the loop flag as it is; ResetData turns it off when the player is reused.
  if (type == SoundType::Bg) SetLoop(true);
}

bool SoundPlayer::isPlaying() const { return mAudioSource && mAudioSource->playing(); }

// Loading is ruled out first, since the source may be stopped while its clip loads and the player
// would then be given to another sound. A paused source is not idle either.
bool SoundPlayer::isIdle() const {
  if (!mAudioSource || PlayState == SoundPlayState::Loading) return false;
  const plinkora::PlayState state = mAudioSource->state();
  return state == plinkora::PlayState::Stopped || state == plinkora::PlayState::Finished;
}

void SoundPlayer::Play() {
  if (!mAudioSource) return;
  if (!mAudioSource->clip()) return LoadClip();
  if (mName.empty() || !CheckCanPlay()) return;
  silenced_ = false;
  if (SoundSwitchHelper::IsOn(mCurType)) {
    PlayState = SoundPlayState::Play;
    mAudioSource->Play();
  } else {
    // Started and paused at once, so that the source is left paused and FollowSwitch can resume it
    // later.
    mAudioSource->Play();
    Silence();
  }
}

void SoundPlayer::Silence() {
  mAudioSource->Pause();
  silenced_ = true;
}

void SoundPlayer::Pause() {
  PlayState = SoundPlayState::Pause;
  // A caller's pause wins: with the mark cleared, switching the category on does not resume the
  // sound.
  silenced_ = false;
  if (mAudioSource) mAudioSource->Pause();
}

void SoundPlayer::Resume() {
  if (!mAudioSource) return;
  if (!SoundSwitchHelper::IsOn(mCurType)) {
    // The request is remembered: a paused source will sound once its category is switched on.
    silenced_ = mAudioSource->state() == plinkora::PlayState::Paused;
    return;
  }
  silenced_ = false;
  mAudioSource->Resume();
}

void SoundPlayer::FollowSwitch() {
  if (!mAudioSource) return;
  const bool on = SoundSwitchHelper::IsOn(mCurType);
  if (!on && mAudioSource->playing()) return Silence();
  if (!on || !silenced_) return;
  silenced_ = false;
  mAudioSource->Resume();
  if (mAudioSource->playing()) PlayState = SoundPlayState::Play;
}

void SoundPlayer::Stop() {
  PlayState = SoundPlayState::Stop;
  silenced_ = false;
  if (mAudioSource) mAudioSource->Stop();
}

void SoundPlayer::Dispose() {
  Stop();
  // The cache is shared, so the next load of this name fetches the clip again, whichever player
  // asks.
  SoundClipHelper::UnloadClip(mName);
}

void SoundPlayer::LoadClip() {
  // Set before the request, because a cached clip is answered inside LoadClip and OnLoadedPlay
  // plays only from Loading.
  PlayState = SoundPlayState::Loading;
  SoundClipHelper::LoadClip(mAssetSubType, mName,
                            VeGameAction<const std::string&>(
                                *this, [this](const std::string& name) { OnLoadedPlay(name); }));
}

void SoundPlayer::OnLoadedPlay(const std::string& /*clipName*/) {
  QLogger::Guard([this] {
    // A player stopped or recycled while its clip was loading ignores the answer.
    if (PlayState == SoundPlayState::None || PlayState == SoundPlayState::Stop) return;
    // This check also puts the cached clip on the source, so it has to come before Play, which
    // would otherwise ask for the clip again.
    if (CheckCanRelease()) return ModuleHub::Sound().Dispose(this);
    if (PlayState == SoundPlayState::Loading) Play();
  });
}

bool SoundPlayer::CheckCanPlay() {
  switch (mMode) {
    case SoundPlayMode::Nature:
      return true;
    case SoundPlayMode::Single:
      return !isPlaying();
    default:
      Stop();
      return true;
  }
}

// A name that loaded as something other than a clip leaves the player with nothing to play.
bool SoundPlayer::CheckCanRelease() {
  if (!mAudioSource || mAudioSource->clip()) return false;
  AudioClipRef clip = SoundClipHelper::GetClip(mName);
  const bool none = clip == nullptr;
  mAudioSource->SetClip(std::move(clip));
  return none;
}

void SoundPlayer::OnReCircle() {
  ResetData();
  if (mAudioSource) mAudioSource->SetClip(nullptr);
  PlayState = SoundPlayState::None;
}

void SoundPlayer::ResetData() {
  PlayState = SoundPlayState::None;
  mMode = SoundPlayMode::Nature;
  mCurType = SoundType::None;
  silenced_ = false;
  mName.clear();
  if (!mAudioSource) return;
  mAudioSource->SetVolume(1.f);
  mAudioSource->SetLoop(false);
  mAudioSource->SetClip(nullptr);
}

void SoundPlayer::OnRelease() {
  Stop();
  if (mAudioSource) mAudioSource->SetClip(nullptr);
  // Stop leaves its own state behind, so None has to be set after it.
  PlayState = SoundPlayState::None;
}

}  // namespace plinkora::framework
