#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace plinkora {

// A character and what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<int> size;
};

// With `rich`, <color=#rrggbb>, <size=n> and their closing tags are obeyed and dropped; they nest.
// Whatever only looks like a tag stays in the text.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool rich);

}  // namespace plinkora
