/*
 * Makes new textures from old ones and from the screen. Scaling and cropping share one painter,
 * which asks a function for the colour of each pixel. A capture runs as a routine on the
 * ModuleHub's Mono and hands its result to the callback at the end of the frame. Stills of a
 * texture are copied as bytes instead of pixel by pixel.
 */
#include "framework/runtime/util/texture_util.h"

#include <algorithm>
#include <utility>

#include "framework/runtime/core/mono_manager.h"
#include "platform/core/scheduler.h"
#include "platform/ui/screen.h"

namespace plinkora::framework {
namespace {

// `colorAt` gets the coordinates of the new texture, and Apply comes once, after the last pixel is
// set.
TextureRef Paint(int width, int height, const auto& colorAt) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, colorAt(x, y));
  }
  texture->Apply();
  return texture;
}

// Fractions of the rectangle are cut off, so 10.7 wide gives 10 pixels.
TextureRef Crop(const Texture& source, const Rect& rect) {
  return Paint(static_cast<int>(rect.width), static_cast<int>(rect.height), [&](int x, int y) {
    return source.GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
  });
}

}  // namespace

TextureRef TextureUtil::ScaleTexture(const Texture& source, int width, int height) {
  return Paint(width, height, [&](int x, int y) {
    return source.Sample(static_cast<float>(x) / static_cast<float>(width),
                         static_cast<float>(y) / static_cast<float>(height));
  });
}

SpriteRef TextureUtil::GetSprite(TextureRef texture) {
  return Sprite::FromTexture(std::move(texture));
}

void TextureUtil::ScreenCapture(Callback callback) {
  const Screen& screen = Screen::Instance();
  const Rect whole{0.f, 0.f, static_cast<float>(screen.width()),
                   static_cast<float>(screen.height())};
  ModuleHub::Mono().StartRoutine(GetTexture2DFromScreen(std::move(callback), whole));
}

// The callback and the rectangle are taken by value, because the routine outlives the call that
// starts it.
Task<> TextureUtil::GetTexture2DFromScreen(Callback callback, Rect rect) {
  auto endOfFrame = WaitForEndOfFrame();
  co_await endOfFrame;
  callback(Crop(*Screen::Instance().Capture(), rect));
}

TextureRef TextureUtil::RenderTextureToTexture2D(const TextureRef& target) {
  if (!target) return nullptr;
  auto still = std::make_shared<Texture>(target->width(), target->height());
  // The copy has no bounds check of its own, so the still must have at least as many bytes as the
  // target.
  std::ranges::copy(target->bytes(), still->bytes().begin());
  still->Apply();
  return still;
}

SpriteRef TextureUtil::RenderTextureToSprite(const TextureRef& target) {
  // Tested here so that GetSprite is not handed a null texture.
  return target ? GetSprite(RenderTextureToTexture2D(target)) : nullptr;
}

std::optional<std::string> TextureUtil::RenderTextureToPNG(const TextureRef& target) {
  return target ? std::optional(target->EncodePng()) : std::nullopt;
}

}  // namespace plinkora::framework
