/*
 * Reads hex colour text by pairs of digits into bytes that start out opaque, so six digits leave
 * alpha at 255.
 */
#include "platform/core/color.h"

#include <array>
#include <charconv>

namespace plinkora {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::array<uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    const char* digits = text.data() + 1 + 2 * i;
    // Stopping short of two digits, as in "1g", refuses the text.
    if (std::from_chars(digits, digits + 2, channels[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace plinkora
