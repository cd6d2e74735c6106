#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/host/drawing/draw_list.h"
#include "platform/media/sdl_handles.h"

namespace plinkora {

// Paints draw lists into a window.
class SdlPainter {
 public:
  // Throws std::runtime_error when nothing can draw into the window.
  explicit SdlPainter(SDL_Window& window);

  // In real pixels, of which a dense display has more than the window has points.
  PixelSize OutputSize() const;
  void Paint(const DrawList& list);
  // What was last painted; only before it is presented.
  TextureRef ReadPixels() const;
  void Present() { SDL_RenderPresent(renderer_.get()); }

 private:
  using DeviceTexture = std::unique_ptr<SDL_Texture, ReleaseWith<SDL_DestroyTexture>>;
  struct DeviceCopy {
    std::weak_ptr<Texture> source;
    uint64_t version = 0;
    DeviceTexture texture;
  };

  DeviceTexture CreateTexture(PixelSize size) const;
  void UpdateAtlas(const DrawList& list);
  SDL_Texture* CopyOf(const TextureRef& texture);

  std::unique_ptr<SDL_Renderer, ReleaseWith<SDL_DestroyRenderer>> renderer_;
  DeviceTexture atlas_;
  PixelSize atlasSize_;
  std::unordered_map<const Texture*, DeviceCopy> copies_;
};

}  // namespace plinkora
