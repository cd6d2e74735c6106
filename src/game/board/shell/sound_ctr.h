#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace plinkora {
class AudioSource;
}

namespace plinkora::game {

// Plays the music and the effects by name; a name that is not loaded plays nothing. The node's
// first audio source plays the music, and the others start the pool for effects.
class SoundCtr : public Behaviour {
 public:
  static SoundCtr& Instance();

  void PlayMusic(std::string_view name);
  void PlaySound(std::string_view name, bool isLoop = false);
  void StopSound(std::string_view name);
  void FadeOutSound(std::string_view name);

  // 1 mutes. Effects that are already playing go on.
  void SetAudioState(int value);
  int GetAudioState() const { return muted_ ? 1 : 0; }

  // Cross-fades to other music, which loops or plays once.
  void ChangeMusic(std::string_view name);
  void PlayMusicOnce(std::string_view name);
  // Plays the tracks "0" to "6" in a ring, from a random one on.
  void LoopAllMusic();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  using Clips = std::map<std::string, AudioClipRef, std::less<>>;

  void Init();
  AudioSource& IdleSource();
  std::vector<AudioSource*> SourcesOf(std::string_view name) const;
  void CrossFade(std::string_view name, bool once);
  Task<> DoChangeMusic(AudioClipRef clip, bool once);
  void PlayNextTrack();

  Clips musicGroup_;
  Clips soundGroup_;
  AudioSource* musicSource_ = nullptr;
  std::vector<AudioSource*> soundSources_;
  bool muted_ = false;
  bool isStartLoop_ = false;
  int playIndex_ = 0;
};

}  // namespace plinkora::game
