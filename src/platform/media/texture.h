#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace plinkora {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

// Pixels in memory, 8-bit RGBA. Pixel (0, 0) is the lower left one.
class Texture {
 public:
  // Transparent. Throws std::invalid_argument for an empty or absurd size.
  Texture(int width, int height);

  // From PNG or JPEG bytes; null when they do not decode or claim an absurd size.
  static TextureRef Decode(std::string_view bytes);
  std::string EncodePng() const;

  int width() const;
  int height() const;
  // Coordinates outside the texture are clamped to its edge.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // A bilinear sample; u and v run from 0 to 1.
  Color Sample(float u, float v) const;
  // The raw bytes, top row first, for filling a whole picture at once.
  std::span<uint8_t> bytes();
  // Makes the changes since the last call show on screen.
  void Apply();
};

}  // namespace plinkora
