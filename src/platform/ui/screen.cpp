/*
 * Keeps the drawing area's size and converts between its pixels and world units, with the world's
 * origin at the middle of the window.
 */
#include "platform/ui/screen.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine_owned.h"
#include "platform/scene/world.h"

namespace plinkora {

Screen& Screen::Instance() { return EngineOwned<Screen>(); }

void Screen::Resize(int width, int height) {
  // At least one pixel each way keeps the scale above zero, since ScreenToWorld divides by it.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (World* world = FindEngineOwned<World>()) world->MarkChanged();
  onResize.Raise();
}

// The tighter axis decides: 1440 by 1920 pixels over 720 by 1280 gives min(2, 1.5) = 1.5.
float Screen::ScaleToFit(Vec2 area) const { return std::min(size().x / area.x, size().y / area.y); }

Vec2 Screen::WorldToScreen(Vec2 world) const { return world * scale() + size() * 0.5f; }

Vec2 Screen::ScreenToWorld(Vec2 screen) const { return (screen - size() * 0.5f) / scale(); }

TextureRef Screen::Capture() const {
  if (!capturer_) throw std::logic_error("this host cannot capture the screen");
  return capturer_();
}

}  // namespace plinkora
