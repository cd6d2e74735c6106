#pragma once

#include <functional>
#include <utility>

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/media/texture.h"

namespace plinkora {

// The window's drawing area. Its pixels are counted from the lower left corner.
class Screen {
 public:
  // The part of the world that every window shows, whatever its shape.
  static constexpr Vec2 kDesignSize{720.f, 1280.f};

  static Screen& Instance();

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  void Resize(int width, int height);
  // Pixels to one world unit.
  float scale() const { return ScaleToFit(kDesignSize); }
  // Pixels to one unit of an area of this size that just fits.
  float ScaleToFit(Vec2 area) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  // Whether frames go on while the window lacks the focus.
  bool runInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }

  // The scene as it looks now.
  TextureRef Capture() const;
  void SetCapturer(std::function<TextureRef()> capturer) { capturer_ = std::move(capturer); }

  Event<> onResize;

 private:
  int width_ = static_cast<int>(kDesignSize.x);
  int height_ = static_cast<int>(kDesignSize.y);
  bool runInBackground_ = true;
  std::function<TextureRef()> capturer_;
};

}  // namespace plinkora
