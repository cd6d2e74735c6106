/*
 * Builds sprites from SVG text or from a finished texture. For SVG the root tag is taken apart,
 * its size, border and raster scale are removed and checked, and the rest is put together again as
 * `svgBody_`, a tag that lacks its beginning. Rasterize writes a new beginning with the wanted
 * pixel size, so one sprite can be drawn at many sizes. A sprite made from a texture leaves
 * `svgBody_` empty.
 */
#include "platform/media/sprite.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/media/sdl_handles.h"

namespace plinkora {
namespace {

constexpr float kMaxSide = 4096.f;

// The opening tag of an SVG file, and all that follows it.
struct SvgRoot {
  // Removes the attribute as it reads it, so that FromSvg does not write it back. Empty if there
  // is none.
  std::string Take(const std::string& attribute) {
    auto entry = attributes.extract(attribute);
    return entry ? std::move(entry.mapped()) : std::string();
  }

  std::map<std::string, std::string> attributes;
  std::string_view content;
};

SvgRoot ReadRoot(std::string_view svg) {
  constexpr std::string_view kOpening = "<svg";
  const size_t start = svg.find(kOpening);
  // With no opening tag `start` is npos, and a search from there finds nothing either, so the
  // check below covers both cases.
  const size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return {};

  SvgRoot root{.content = svg.substr(end + 1)};
  std::string_view rest = svg.substr(start + kOpening.size(), end - start - kOpening.size());
  while (true) {
    const size_t open = rest.find_first_of("\"'");
    if (open == std::string_view::npos) return root;
    const size_t close = rest.find(rest[open], open + 1);
    if (close == std::string_view::npos) return root;
    // In ` width="64"` the quote is at 7 and the equals sign at 6, which leaves `width`.
    const std::string_view name = Trim(rest.substr(0, std::min(open, rest.find('='))));
    root.attributes.emplace(name, rest.substr(open + 1, close - open - 1));
    rest.remove_prefix(close + 1);
  }
}

std::optional<float> ParseLength(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto length = ParseNumber<float>(text);
  return length && *length >= 0.f && *length <= kMaxSide ? length : std::nullopt;
}

std::optional<Insets> ParseBorder(std::string_view text, Vec2 size) {
  if (text.empty()) return Insets{};
  std::vector<float> sides;
  for (const std::string& word : Split(text, " ")) {
    const auto side = ParseLength(word);
    if (!side) return std::nullopt;
    sides.push_back(*side);
  }
  // Left and right share the width, bottom and top the height: 40 and 30 do not fit a sprite 64
  // wide.
  if (sides.size() != 4 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
    return std::nullopt;
  }
  return Insets{sides[0], sides[1], sides[2], sides[3]};
}

// Below a tenth, even the softest art would show its pixels.
std::optional<float> ParseRasterScale(std::string_view text) {
  if (text.empty()) return 1.f;
  const auto scale = ParseNumber<float>(text);
  return scale && *scale >= 0.1f && *scale <= 1.f ? scale : std::nullopt;
}

}  // namespace

SpriteRef Sprite::FromSvg(std::string name, std::string svg) {
  SvgRoot root = ReadRoot(svg);
  // A length that was refused becomes 0 and fails the same check as one that is too small.
  const Vec2 size{ParseLength(root.Take("width")).value_or(0.f),
                  ParseLength(root.Take("height")).value_or(0.f)};
  if (size.x < 1.f || size.y < 1.f) {
    throw std::runtime_error(
        fmt::format("sprite {}: expected an <svg> with a width and a height from 1 to {}", name,
                    static_cast<int>(kMaxSide)));
  }
  const auto border = ParseBorder(root.Take("data-border"), size);
  if (!border) {
    throw std::runtime_error(
        fmt::format("sprite {}: data-border must be four lengths that fit the sprite", name));
  }
  const auto rasterScale = ParseRasterScale(root.Take("data-raster-scale"));
  if (!rasterScale) {
    throw std::runtime_error(
        fmt::format("sprite {}: data-raster-scale must be a number from 0.1 to 1", name));
  }

  std::shared_ptr<Sprite> sprite(new Sprite);
  sprite->name_ = std::move(name);
  sprite->size_ = size;
  sprite->border_ = *border;
  sprite->rasterScale_ = *rasterScale;
  // Without a viewBox the art would keep its own scale whatever the size of the picture. A 64 by
  // 32 sprite gets `0 0 64 32`; one that the file gives is kept.
  root.attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
  // Replaces the file's own choice, which could fit the art inside the asked size instead of
  // stretching it to both sides.
  root.attributes["preserveAspectRatio"] = "none";
  for (const auto& [attribute, value] : root.attributes) {
    sprite->svgBody_ += fmt::format(R"( {}="{}")", attribute, value);
  }
  sprite->svgBody_.append(">").append(root.content);
  return sprite;
}

SpriteRef Sprite::FromTexture(TextureRef texture, std::string name) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> sprite(new Sprite);
  sprite->name_ = std::move(name);
  sprite->size_ = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture_ = std::move(texture);
  return sprite;
}

// The rasteriser's own sizing keeps the aspect and rounds up, which leaves a half-empty last row
// or column. A root of the exact size does not.
TextureRef Sprite::Rasterize(int width, int height) const {
  // The body starts with a space and ends the tag itself. The text needs a name because the stream
  // reads from it in place.
  const std::string svg = fmt::format(R"(<svg width="{}" height="{}"{})", width, height, svgBody_);
  const SurfacePtr surface(IMG_LoadSVG_RW(StreamOver(svg).get()));
  return Texture::FromSurface(surface.get());
}

}  // namespace plinkora
