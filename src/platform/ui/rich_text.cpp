/*
 * Turns UTF-8 text into characters that each carry the colour and size in force at their place.
 * Each tag name has its own stack of open values: an obeyed tag pushes or pops there and yields no
 * character, while a refused one is kept letter by letter.
 */
#include "platform/ui/rich_text.h"

#include <string>

#include "platform/core/strings.h"

namespace plinkora {
namespace {

constexpr size_t kMaxTagLength = 20;
constexpr int kMaxSize = 500;

std::optional<int> ParseSize(std::string_view text) {
  const auto size = ParseNumber<int>(text);
  return size && *size > 0 && *size <= kMaxSize ? size : std::nullopt;
}

// The open tags of one name.
template <class Value>
struct TagStack {
  bool Obey(std::string_view tag) {
    if (tag.starts_with('/')) {
      // A closing tag with nothing open is refused. It pops only its own name's stack, so colour
      // and size tags may overlap.
      if (tag.substr(1) != name || open.empty()) return false;
      open.pop_back();
      return true;
    }
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
    const auto value = parse(tag.substr(name.size() + 1));
    if (value) open.push_back(*value);
    return value.has_value();
  }
  std::optional<Value> Innermost() const {
    return open.empty() ? std::nullopt : std::optional(open.back());
  }

  std::string_view name;
  std::optional<Value> (*parse)(std::string_view);
  std::vector<Value> open;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool rich) {
  TagStack<Color> colors{"color", Color::Parse};
  TagStack<int> sizes{"size", ParseSize};
  const std::u32string codes = DecodeUtf8(text);
  std::vector<StyledCharacter> characters;
  characters.reserve(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    if (rich && codes[i] == '<') {
      // The '>' must be among these 20 characters, which leaves at most 19 for the tag's text.
      const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kMaxTagLength);
      const size_t length = ahead.find('>');
      const std::string tag = length == ahead.npos ? "" : EncodeUtf8(ahead.substr(0, length));
      if (colors.Obey(tag) || sizes.Obey(tag)) {
        // For <size=30> the length is 7: this moves 8 on, to the '>', and the loop's own step
        // passes it.
        i += length + 1;
        continue;
      }
    }
    characters.push_back({codes[i], colors.Innermost(), sizes.Innermost()});
  }
  return characters;
}

}  // namespace plinkora
