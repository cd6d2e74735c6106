#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/texture.h"
#include "platform/media/video_clip.h"
#include "platform/scene/behaviour.h"

namespace plinkora {

class AudioSource;

// Plays a video file into a texture, on the real-time clock so that a paused game does not stop
// it. The sound track plays through an AudioSource on the same node.
class VideoPlayer : public Behaviour {
 public:
  // Where the frames go; they are fitted inside it.
  const TextureRef& targetTexture() const { return target_; }
  void SetTargetTexture(TextureRef target) { target_ = std::move(target); }
  const std::filesystem::path& url() const { return url_; }
  // Closes the clip that was open.
  void SetUrl(std::filesystem::path url);

  // From the start. Opens the clip first, which loads the video module the first time; a clip
  // that does not open leaves the player stopped.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since Play, or 0 when stopped.
  double time() const;
  // The clip's length, 0 until it has opened.
  double length() const { return clip_ ? clip_->length() : 0.0; }
  // There is one sound track, 0.
  void SetDirectAudioMute(int track, bool mute);

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  AudioSource& Sound();

  TextureRef target_;
  std::filesystem::path url_;
  std::unique_ptr<VideoClip> clip_;
  bool playing_ = false;
  bool muted_ = false;
  double startedAt_ = 0.0;
};

}  // namespace plinkora
