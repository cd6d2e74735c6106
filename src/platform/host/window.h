#pragma once

#include <memory>

#include "platform/host/drawing/draw_list.h"
#include "platform/host/window_host.h"
#include "platform/media/sdl_handles.h"
#include "platform/media/sprite.h"

namespace plinkora {

// The desktop's video system and the game's one window on it.
class Window {
 public:
  // Hidden at first. Throws std::runtime_error when there is no display.
  Window(const WindowOptions& options, PixelSize size);

  SDL_Window& handle() const { return *window_; }
  // In real pixels, as the graphics device will have them.
  PixelSize SizeInPixels() const;
  void SetIcon(const Sprite& icon);
  // Of the display that the window is on.
  int RefreshRate() const;

  // Hands a pointer or keyboard event on to Input. False for any other event.
  bool ForwardInput(const SDL_Event& event) const;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  Vec2 ToScreen(int x, int y) const;

  VideoSystem video_;
  std::unique_ptr<SDL_Window, ReleaseWith<SDL_DestroyWindow>> window_;
};

}  // namespace plinkora
