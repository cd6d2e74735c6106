#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

struct SDL_Surface;

namespace plinkora {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

// Pixels in memory, 8-bit RGBA. Pixel (0, 0) is the lower left one.
class Texture {
 public:
  static constexpr int kBytesPerPixel = 4;

  // Transparent. Throws std::invalid_argument for an empty or absurd size.
  Texture(int width, int height);

  // From PNG or JPEG bytes; null when they do not decode or claim an absurd size.
  static TextureRef Decode(std::string_view bytes);
  // Null when the surface is null or cannot be converted.
  static TextureRef FromSurface(SDL_Surface* surface);
  std::string EncodePng() const;

  int width() const { return width_; }
  int height() const { return height_; }
  // Coordinates outside the texture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // A bilinear sample; u and v run from 0 to 1.
  Color Sample(float u, float v) const;
  // The raw bytes, top row first, for filling a whole picture at once.
  std::span<uint8_t> bytes() { return bytes_; }
  std::span<const uint8_t> bytes() const { return bytes_; }
  // The bytes from one row to the next.
  int pitch() const { return width_ * kBytesPerPixel; }

  // Makes the changes since the last call show on screen.
  void Apply();
  // Grows with each Apply.
  uint64_t version() const { return version_; }

 private:
  size_t OffsetOf(int x, int y) const;

  int width_;
  int height_;
  std::vector<uint8_t> bytes_;
  uint64_t version_ = 0;
};

// A colour channel as a byte. The channel is positive past the test, so adding a half before the
// cast rounds to nearest; it stays a cheap constexpr for the rasterisers' inner loops.
constexpr uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, see above.
  return channel > 0.f ? static_cast<uint8_t>(std::min(channel, 1.f) * 255.f + 0.5f) : 0;
}

}  // namespace plinkora
