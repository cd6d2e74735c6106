#pragma once

#include <optional>
#include <string>

#include "framework/content/bundles/asset_types.h"
#include "framework/content/sound/sound_types.h"
#include "platform/core/handle.h"

namespace plinkora {
class AudioSource;
class Node;
}  // namespace plinkora

namespace plinkora::framework {

// What callers see of a player.
class ISoundData {
 public:
  virtual ~ISoundData() = default;

  virtual float Volumn() const = 0;
  virtual void SetVolumn(float volume) = 0;
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual SoundPlayMode PlayMode() const = 0;
  virtual SoundType GetSoundType() const = 0;
  virtual framework::AssetSubType AssetSubType() const = 0;
  virtual const std::string& Name() const = 0;
};

// One reusable sound: an "AudioItem" node under the sound root with one audio source. It sounds
// only while its category is switched on; otherwise it waits, paused, until it is switched on.
class SoundPlayer final : public ISoundData, public Owner {
 public:
  static constexpr std::string_view kNodeName = "AudioItem";

  // Makes its node as the last child of the sound root.
  SoundPlayer();

  float Volumn() const override;
  void SetVolumn(float volume) override;
  bool Loop() const override;
  void SetLoop(bool loop) override;
  SoundPlayMode PlayMode() const override { return mMode; }
  SoundType GetSoundType() const override { return mCurType; }
  framework::AssetSubType AssetSubType() const override { return mAssetSubType; }
  const std::string& Name() const override { return mName; }

  void SetPlayMode(SoundPlayMode mode) { mMode = mode; }
  // Background music loops.
  void SetSoundType(SoundType type);
  void SetAssetSubType(framework::AssetSubType type) { mAssetSubType = type; }
  void SetName(std::string name) { mName = std::move(name); }

  void Play();
  void Pause();
  // Un-pauses, unless its category is off; the state stays as it was.
  void Resume();
  void Stop();
  // Stops, and drops its clip from the cache.
  void Dispose();
  void LoadClip();
  void OnLoadedPlay(const std::string& clipName);
  bool CheckCanPlay();
  bool CheckCanRelease();
  // Pauses or resumes it as its category's switch now says.
  void FollowSwitch();
  void OnReCircle();
  void OnInit() { ResetData(); }
  void ResetData();
  void OnRelease();

  // The source is sounding.
  bool isPlaying() const;
  bool isStatePlaying() const {
    return PlayState == SoundPlayState::Loading || PlayState == SoundPlayState::Play;
  }
  // Neither sounding, nor paused, nor waiting for its clip, so it may be given another sound.
  bool isIdle() const;
  bool silenced() const { return silenced_; }
  Node* node() const { return mSoundGo.get(); }
  AudioSource* source() const { return mAudioSource.get(); }

  SoundPlayState PlayState = SoundPlayState::None;

 private:
  void Silence();

  Handle<Node> mSoundGo;
  Handle<AudioSource> mAudioSource;
  SoundPlayMode mMode = SoundPlayMode::Nature;
  SoundType mCurType = SoundType::None;
  framework::AssetSubType mAssetSubType = framework::AssetSubType::MusicEffct;
  std::string mName;
  // Paused because its category is off, not by a caller.
  bool silenced_ = false;
};

}  // namespace plinkora::framework
