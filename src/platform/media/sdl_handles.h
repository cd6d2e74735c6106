#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

namespace plinkora {

// A deleter made of a C library's own release function.
template <auto kRelease>
struct ReleaseWith {
  template <class T>
  void operator()(T* resource) const {
    kRelease(resource);
  }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, ReleaseWith<SDL_FreeSurface>>;
using StreamPtr = std::unique_ptr<SDL_RWops, ReleaseWith<SDL_RWclose>>;

// Reads from `bytes`, which must outlive it. Null when there are none.
inline StreamPtr StreamOver(std::string_view bytes) {
  return StreamPtr(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

}  // namespace plinkora
