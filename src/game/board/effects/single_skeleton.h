#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_player.h"

namespace plinkora::game {

// Plays one clip, or several in a row, on the clip player of its node.
class SingleSkeleton : public Component {
 public:
  using Callback = std::function<void(const ClipEntry&)>;

  // A sequence on this track ends in a loop of its last clip.
  static constexpr int kHoldLastTrack = 2;
  // A sequence on this track starts over for ever, and never calls back.
  static constexpr int kEndlessTrack = 3;

  void InitSkeleton(std::string initialSkin);
  // A callback takes the place of the one given before.
  void PlayEffect(std::string_view name, bool loop, Callback callback, int track);
  void PlayEffects(std::vector<std::string> names, Callback callback, int track);

 private:
  void BeforePlay();
  void PlayListed(int track, bool loop);
  void PlayEffectsComplete(const ClipEntry& entry);

  Handle<ClipPlayer> skeleton_;
  std::string initialSkin_;
  std::vector<std::string> effectNames_;
  size_t effectPlayIndex_ = 0;
  Callback effectsCallBack_;
};

}  // namespace plinkora::game
