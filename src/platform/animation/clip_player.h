#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/ui/graphic.h"

namespace plinkora {

// Sprites joined into a figure, with its skins and named keyframe clips: a file of assets/clips.
class Rig;
using RigRef = std::shared_ptr<const Rig>;

// A clip that has reached its end.
struct ClipEntry {
  int track = 0;
  std::string name;
};

// Draws a rig around the node's origin and plays its clips in game time, while the node is active.
// Each track plays one clip; higher tracks override the properties that they key.
class ClipPlayer : public Graphic {
 public:
  void SetRig(RigRef rig);
  // "" is the rig's own look, and so is a skin that the rig lacks.
  const std::string& skin() const;
  void SetSkin(std::string skin);

  // Starts a clip from its beginning. One that does not loop holds its last pose. Throws when the
  // rig has no such clip.
  void Play(int track, std::string_view clip, bool loop);
  // Empties the track, without a completion.
  void ClearTrack(int track);
  // Empties every track: back to the rig's resting pose.
  void Reset();
  bool IsPlaying(int track) const;
  void SetSpeed(float speed);

  // Raised when a clip ends, and at the end of each round of a loop.
  Event<const ClipEntry&> onComplete;

  // A step of the frame.
  static void StepAll();
};

}  // namespace plinkora
