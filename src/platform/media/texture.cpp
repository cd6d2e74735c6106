/*
 * Holds a picture as RGBA bytes and converts it from PNG, JPEG and SDL surfaces and back to PNG.
 * Decode tells the format by the opening bytes, checks the size that the header claims, and passes
 * what SDL_image makes of it to FromSurface, which copies it into the texture's own memory. Rows
 * are stored from the top while y counts from the bottom, and OffsetOf translates between the two.
 * Pixel writes are not announced until Apply is called.
 */
#include "platform/media/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/engine_owned.h"
#include "platform/media/sdl_handles.h"
#include "platform/scene/world.h"

namespace plinkora {
namespace {

constexpr int64_t kMaxSide = 8192;
// Tighter than the sides alone: 8192 by 2048 just passes, 8192 by 4096 does not.
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

bool IsSaneSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

// Bytes past the end count as zero, which makes a truncated header an empty picture.
int64_t BigEndian(std::string_view bytes, size_t offset, size_t count) {
  int64_t value = 0;
  for (size_t i = offset; i < offset + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
  }
  return value;
}

// The decoders allocate whatever a header claims, so the claim is read and checked first.
bool IsSanePng(std::string_view bytes) {
  // The explicit length keeps the zero bytes, at which a plain literal would end. Width and height
  // follow directly, at 16 and 20.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  return bytes.starts_with(kStart) && IsSaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return false;
  // Hops from marker to marker until one starts a frame. Each turn moves on by at least a byte,
  // and past the end BigEndian gives 0, so the loop ends on any input.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    const bool isPadding = marker == 0xff;
    const bool hasNoLength = marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9);
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xcc;
    if (hasNoLength) return false;
    // After the marker come two bytes of length and one of precision, then the height before the
    // width.
    if (startsFrame) return IsSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // The length counts its own two bytes but not the marker's: with a length of 16, a marker at 2
    // is followed by one at 20.
    at += isPadding ? 1 : 2 + static_cast<size_t>(BigEndian(bytes, at + 2, 2));
  }
  return false;
}

size_t SDLCALL AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
  if (!IsSaneSize(width, height)) {
    throw std::invalid_argument(fmt::format("a texture cannot be {}x{}", width, height));
  }
  bytes_.resize(static_cast<size_t>(pitch()) * height);
}

TextureRef Texture::Decode(std::string_view bytes) {
  const bool isPng = IsSanePng(bytes);
  if (!isPng && !IsSaneJpeg(bytes)) return nullptr;
  const StreamPtr stream = StreamOver(bytes);
  const SurfacePtr surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  return FromSurface(surface.get());
}

TextureRef Texture::FromSurface(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  // The format is the same on both sides; this copies row by row, as the surface's pitch may
  // differ from the texture's.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, texture->bytes_.data(), texture->pitch());
  return texture;
}

std::string Texture::EncodePng() const {
  // The surface only reads the pixels, but its interface has no way to say so.
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bytes_.data()), width_, height_, 32, pitch(), SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  // The 0 keeps SDL from closing the stream, which has no close function set.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("cannot encode a PNG: {}", SDL_GetError()));
  }
  return png;
}

size_t Texture::OffsetOf(int x, int y) const {
  // In a 4 by 3 texture (1, 0) lies in stored row 2, at (2 * 4 + 1) * 4 = 36. A position outside
  // lands on the nearest edge pixel.
  const auto row = static_cast<size_t>(height_ - 1 - std::clamp(y, 0, height_ - 1));
  return (row * width_ + std::clamp(x, 0, width_ - 1)) * kBytesPerPixel;
}

Color Texture::GetPixel(int x, int y) const {
  const uint8_t* pixel = &bytes_[OffsetOf(x, y)];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, const Color& color) {
  const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  std::memcpy(&bytes_[OffsetOf(x, y)], pixel, sizeof pixel);
}

Color Texture::Sample(float u, float v) const {
  // Pixel centres lie at halves: over a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1 and
  // 2. At u = 0 it gives -0.5, and both neighbours clamp to pixel 0.
  const Vec2 point{std::clamp(u, 0.f, 1.f) * static_cast<float>(width_) - 0.5f,
                   std::clamp(v, 0.f, 1.f) * static_cast<float>(height_) - 0.5f};
  const Vec2 corner{std::floor(point.x), std::floor(point.y)};
  const Vec2 share = point - corner;
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  return Lerp(Lerp(GetPixel(x, y), GetPixel(x + 1, y), share.x),
              Lerp(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), share.x), share.y);
}

void Texture::Apply() {
  // Rises once for a whole batch of SetPixel calls, and even when there is no World to tell.
  ++version_;
  if (World* world = FindEngineOwned<World>()) world->MarkChanged();
}

}  // namespace plinkora
