#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/core/task.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"

namespace plinkora::framework {

// Scales, decodes and captures pictures. Main thread only.
class TextureUtil {
 public:
  using Callback = VeGameAction<const TextureRef&>;

  // Bilinear; pixel (x, y) is the source at (x / width, y / height).
  static TextureRef ScaleTexture(const Texture& source, int width, int height);
  static SpriteRef GetSprite(TextureRef texture);
  // From PNG or JPEG; null when the bytes are neither.
  static TextureRef ByteToTexture(std::string_view bytes) { return Texture::Decode(bytes); }

  // The screen, or a rectangle of its pixels, as it is at the end of this frame.
  static void ScreenCapture(Callback callback);
  static Task<> GetTexture2DFromScreen(Callback callback, Rect rect);

  // A still of a texture that something keeps drawing into. Null gives nothing.
  static TextureRef RenderTextureToTexture2D(const TextureRef& target);
  static SpriteRef RenderTextureToSprite(const TextureRef& target);
  static std::optional<std::string> RenderTextureToPNG(const TextureRef& target);
};

}  // namespace plinkora::framework
