#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/handle.h"
#include "platform/media/texture.h"

namespace plinkora {

class Font;
using FontRef = std::shared_ptr<const Font>;

struct Glyph {
  uint32_t id = 0;
  float advance = 0.f;

  // What a face gives for a character that it lacks; it is drawn as a box.
  bool missing() const { return id == 0; }
};

// How to rasterise a glyph, in pixels.
struct GlyphStyle {
  float size = 0.f;
  // Fattens the shape by this much on every side.
  float outline = 0.f;
  // The fraction of a pixel by which the pen stands to the right.
  float shift = 0.f;
};

// White, with the shape in its alpha.
struct GlyphImage {
  Texture pixels;
  // From the pen on the baseline to the top left corner, in pixels.
  int left = 0;
  int top = 0;
};

// One face, at any size. Its measures are in ems and unhinted, so that a text is laid out the same
// in every window. Main thread only.
class Font : public Owner {
 public:
  // From an OpenType or TrueType file. Throws std::runtime_error naming the font when it is none.
  static FontRef FromBytes(std::string name, std::string bytes);
  ~Font();

  const std::string& name() const { return name_; }
  // Above and below the baseline; both are positive.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }

  Glyph GlyphFor(char32_t character) const;
  // What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right) const;
  // Nothing for a glyph without ink.
  std::optional<GlyphImage> Rasterize(uint32_t glyph, const GlyphStyle& style) const;

 private:
  struct Face;

  Font(std::string name, std::string bytes);

  std::string name_;
  std::unique_ptr<Face> face_;
  float ascent_ = 0.f;
  float descent_ = 0.f;
};

}  // namespace plinkora
