#pragma once

#include <cmath>

#include "platform/media/texture.h"

namespace plinkora {

// Halves round up whatever their sign, so that rounding commutes with a move by whole pixels.
inline float RoundToPixel(float value) { return std::floor(value + 0.5f); }
inline int RoundToInt(float value) { return static_cast<int>(RoundToPixel(value)); }

// `amount` runs from 0, no change, to 1, a grey of the same brightness.
Color GreyedOut(const Color& color, float amount);
void GreyOut(Texture& picture, float amount);

// A copy that is `margin` pixels larger on every side.
Texture WithRepeatedEdge(const Texture& picture, int margin);
// Filtering mixes in the colour even of a pixel that cannot be seen, which is usually black. Each
// such pixel beside a visible one takes that one's colour, so that no dark fringe appears.
void SpreadColorIntoClearPixels(Texture& picture);

}  // namespace plinkora
