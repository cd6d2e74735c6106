#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/core/event.h"
#include "platform/ui/graphic.h"

namespace plinkora {

// A clip that has reached its end.
struct ClipEntry {
  int track = 0;
  std::string name;
};

// Draws a rig around the node's origin and plays its clips in game time, while the node is active.
// Each track plays one clip; higher tracks override the properties that they key.
class ClipPlayer : public Graphic {
 public:
  // Empties every track.
  void SetRig(RigRef rig);
  // "" is the rig's own look, and so is a skin that the rig lacks.
  const std::string& skin() const { return skin_; }
  void SetSkin(std::string skin);

  // Starts a clip from its beginning. One that does not loop holds its last pose. Throws when the
  // rig has no such clip.
  void Play(int track, std::string_view clip, bool loop);
  // Empties the track, without a completion.
  void ClearTrack(int track);
  // Empties every track: back to the rig's resting pose.
  void Reset();
  bool IsPlaying(int track) const;
  void SetSpeed(float speed) { speed_ = speed; }

  void DeclareFields(Fields& fields) override;

  // Raised when a clip ends, and at the end of each round of a loop.
  Event<const ClipEntry&> onComplete;

  // A step of the frame.
  static void StepAll();

 protected:
  void OnEnable() override;
  void PopulateMesh(Mesh& mesh) override;

 private:
  struct Track {
    // Moves on, and says whether that has completed a round.
    bool Advance(float seconds);

    const Clip* clip = nullptr;
    bool loop = false;
    bool playing = true;
    double time = 0.0;
    int rounds = 0;
  };

  bool IsAnyPlaying() const;
  void JoinRunning();
  void Step(float seconds);
  std::vector<PartPose> CurrentPose() const;
  const Sprite* SpriteOf(size_t part) const;

  RigRef rig_;
  std::string skin_;
  std::string autoPlay_;
  bool autoPlayLoops_ = false;
  float speed_ = 1.f;
  std::map<int, Track> tracks_;
  bool running_ = false;
};

}  // namespace plinkora
