#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/media/texture.h"

struct PlinkoraVideo;

namespace plinkora {

// An MP4 clip, decoded frame by frame into a texture. The decoder is a module of its own that is
// loaded when the first clip opens, so that starting the app does not pay for it.
class VideoClip {
 public:
  // Whether the bytes begin as an MP4 file does, with its "ftyp" box.
  static bool LooksLikeMp4(std::string_view bytes);
  // Null, with an error logged, for a file that is no decodable MP4, or when the module is
  // missing. Only MP4 is read, and nothing that the file refers to outside itself.
  static std::unique_ptr<VideoClip> Open(const std::filesystem::path& path);
  ~VideoClip();

  int width() const { return width_; }
  int height() const { return height_; }
  // In seconds.
  double length() const { return length_; }
  // The sound track, or null.
  const AudioClipRef& audio() const { return audio_; }

  // Draws the last frame due by `seconds` into `target`, fitted inside and centred, and applies
  // it. False once there is no frame left.
  bool AdvanceTo(double seconds, Texture& target);
  bool ended() const { return exhausted_ && pendingSeconds_ < 0.0; }

 private:
  explicit VideoClip(PlinkoraVideo* video);

  PlinkoraVideo* video_;
  int width_ = 0;
  int height_ = 0;
  double length_ = 0.0;
  AudioClipRef audio_;
  // The time of the frame that was decoded but is not due yet.
  double pendingSeconds_ = -1.0;
  std::vector<uint8_t> pending_;
  bool exhausted_ = false;
};

}  // namespace plinkora
