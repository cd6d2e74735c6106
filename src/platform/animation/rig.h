#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/core/color.h"
#include "platform/media/sprite.h"

namespace plinkora {

class AssetSource;

// What a clip can key on one part, relative to the part's parent.
struct PartPose {
  float x = 0.f;
  float y = 0.f;
  float scaleX = 1.f;
  float scaleY = 1.f;
  float rotation = 0.f;
  float alpha = 1.f;
};

struct RigPart {
  std::string name;
  // With none, the part is a mere joint.
  SpriteRef sprite;
  // Always an earlier part.
  std::optional<size_t> parent;
  PartPose rest;
  Color color;
  // The sprite's own, unless given.
  std::optional<Vec2> size;
  Vec2 pivot{0.5f, 0.5f};
};

// The course of one property of one part.
struct ClipChannel {
  struct Key {
    float time = 0.f;
    float value = 0.f;
    // Of the way from the previous key to this one.
    Easing easing = Easing::Linear;
  };

  // Before the first key and after the last, their values hold.
  float ValueAt(float time) const;

  size_t part = 0;
  float PartPose::*property = nullptr;
  // At least one, in order of time.
  std::vector<Key> keys;
};

struct Clip {
  // Overwrites the properties that it keys.
  void Pose(float time, std::span<PartPose> poses) const;

  std::string name;
  float duration = 0.f;
  // A looping play stops after this many rounds, so that a hint does not keep the screen busy.
  std::optional<int> restAfter;
  std::vector<ClipChannel> channels;
};

// Sprites joined into a figure, with its skins and named keyframe clips: a file of assets/clips.
struct Rig {
  // For each part, the sprite that replaces its own, or null.
  using Skin = std::vector<SpriteRef>;

  std::string name;
  // In drawing order.
  std::vector<RigPart> parts;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
};

using RigRef = std::shared_ptr<const Rig>;

// See docs/templates.md for the format. Sprites come from `assets`. Throws std::runtime_error with
// one line that names the rig and the member at fault.
RigRef ParseRig(const std::string& name, std::string_view json, AssetSource& assets);

}  // namespace plinkora
