#pragma once

#include <functional>

#include "platform/core/geometry.h"
#include "platform/media/texture.h"

namespace plinkora {

// The window's drawing area. Its pixels are counted from the lower left corner.
class Screen {
 public:
  // The part of the world that every window shows, whatever its shape.
  static constexpr Vec2 kDesignSize{720.f, 1280.f};

  static Screen& Instance();

  int width() const;
  int height() const;
  void Resize(int width, int height);
  // Pixels to one world unit.
  float scale() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  // Whether frames go on while the window lacks the focus.
  bool runInBackground() const;
  void SetRunInBackground(bool run);

  // The scene as it looks now.
  TextureRef Capture() const;
  void SetCapturer(std::function<TextureRef()> capturer);
};

}  // namespace plinkora
