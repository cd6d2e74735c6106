/*
 * Replays a draw list through SDL's renderer. Paint first brings the atlas up to date, then drops
 * copies of textures that are gone, and then draws the batches in list order, each from the atlas
 * or from a device copy of its own texture. Those copies last from one list to the next and are
 * refreshed when the source's version changes.
 */
#include "platform/host/drawing/sdl_painter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace plinkora {

// With vertical sync asked for, Present may wait for the display, which paces the caller.
SdlPainter::SdlPainter(SDL_Window& window)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
}

PixelSize SdlPainter::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

void SdlPainter::Paint(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  UpdateAtlas(list);
  // The map is keyed by address, and a new texture may be given the address of a freed one.
  // Expired entries must go before the batches look up their copies, or the new texture could be
  // taken for the old.
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  for (const DrawBatch& batch : list.batches) {
    const auto [x, y, width, height] =
        batch.clip.value_or(PixelRect{0, 0, list.size.width, list.size.height});
    const SDL_Rect clip{x, y, width, height};
    SDL_RenderSetClipRect(renderer, &clip);
    const DrawVertex& first = list.vertices[batch.firstVertex];
    constexpr int kStride = sizeof(DrawVertex);
    // The pointers start at the batch's first vertex, so its indices count from there and not from
    // the start of the list. Position, colour and uv lie interleaved in DrawVertex, hence the one
    // stride for all three.
    SDL_RenderGeometryRaw(
        renderer, batch.texture ? CopyOf(batch.texture) : atlas_.get(), &first.position.x, kStride,
        reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
        batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

TextureRef SdlPainter::ReadPixels() const {
  const PixelSize size = OutputSize();
  auto picture = std::make_shared<Texture>(size.width, size.height);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->bytes().data(),
                       picture->pitch());
  return picture;
}

SdlPainter::DeviceTexture SdlPainter::CreateTexture(PixelSize size) const {
  DeviceTexture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, size.width, size.height));
  // A failure is only logged, and the caller receives an empty handle.
  if (!texture) {
    Log::Warning(
        fmt::format("cannot make a {}x{} texture: {}", size.width, size.height, SDL_GetError()));
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void SdlPainter::UpdateAtlas(const DrawList& list) {
  // A new device texture holds nothing of the old atlas, so a list that changes the size has to
  // bring every region it uses among its uploads.
  if (atlasSize_ != list.atlasSize) {
    atlasSize_ = list.atlasSize;
    atlas_ = CreateTexture(atlasSize_);
  }
  for (const auto& [x, y, pixels] : list.uploads) {
    const SDL_Rect area{x, y, pixels.width(), pixels.height()};
    SDL_UpdateTexture(atlas_.get(), &area, pixels.bytes().data(), pixels.pitch());
  }
}

SDL_Texture* SdlPainter::CopyOf(const TextureRef& texture) {
  const auto [entry, isNew] = copies_.try_emplace(texture.get());
  DeviceCopy& copy = entry->second;
  // The version of 0 is only a placeholder: `isNew` forces the first upload whatever version the
  // source has.
  if (isNew) copy = {texture, 0, CreateTexture({texture->width(), texture->height()})};
  if (isNew || copy.version != texture->version()) {
    copy.version = texture->version();
    SDL_UpdateTexture(copy.texture.get(), nullptr, texture->bytes().data(), texture->pitch());
  }
  return copy.texture.get();
}

}  // namespace plinkora
