#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora {

// Empty pieces are kept: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
// Escapes every byte but letters, digits and "-._~", for one value of a query or form.
std::string PercentEncode(std::string_view text);

// Reads a decimal number, whatever the locale. White space around it and a leading "+" are
// allowed; anything else, or a value that T cannot hold, gives nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Bytes that are not UTF-8 decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CountCharacters(std::string_view text);
// The first `count` characters, never cut inside one.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace plinkora
