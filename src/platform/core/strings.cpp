/*
 * Splits, trims and escapes text by bytes, and converts between UTF-8 and code points. Decoding,
 * counting and cutting all step through TakeCharacter, so they agree on what one character is,
 * malformed bytes included. Encoding puts the replacement character in place of values that UTF-8
 * cannot carry.
 */
#include "platform/core/strings.h"

#include <array>

#include <fmt/format.h>

namespace plinkora {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

bool IsScalarValue(char32_t c) { return c <= 0x10ffff && (c < 0xd800 || c > 0xdfff); }

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // Bytes outside the 26 letters stay as they are, so UTF-8 text survives.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

// Takes one character off the front; a malformed sequence costs one byte.
char32_t TakeCharacter(std::string_view& text) {
  // The smallest value allowed for each number of following bytes. It rejects overlong forms: C0
  // 80 decodes to 0, which is below 0x80.
  constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  if (lead < 0xc0 || lead >= 0xf8 || following > text.size()) return kReplacementCharacter;
  // The mask keeps the lead's value bits: 5, 4 or 3 for one, two or three following bytes. E2 82
  // AC gives 2, then 0x82, then 0x20AC.
  char32_t character = lead & (0x3fU >> following);
  for (const unsigned char next : text.substr(0, following)) {
    if ((next & 0xc0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (next & 0x3fU);
  }
  if (character < kSmallest[following] || !IsScalarValue(character)) return kReplacementCharacter;
  // Only a valid sequence takes its following bytes; after a failure they are read again as leads.
  text.remove_prefix(following);
  return character;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it gives the whole text as one piece, and
  // ReplaceAll then changes nothing.
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // In text that is all white space the search gives npos, which min turns into the full size;
  // below, npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLowerAscii(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpperAscii(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr std::array<char32_t, 4> kLeads{0x00, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (char32_t c : characters) {
    if (!IsScalarValue(c)) c = kReplacementCharacter;
    size_t following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The lead takes the top bits and each later byte six more: U+00E9 gives 0xC3, then 0xA9.
    text += static_cast<char>(kLeads[following] | c >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> (6 * following) & 0x3f));
  }
  return text;
}

// Counts code points, so a letter with a separate combining accent is two.
size_t CountCharacters(std::string_view text) { return DecodeUtf8(text).size(); }

std::string FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // Copies the original bytes, so malformed ones are kept rather than replaced.
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace plinkora
