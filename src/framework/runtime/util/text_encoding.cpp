/*
 * Converts text between UTF-8 and the encodings of TextEncoding. Going out, the text is split into
 * characters and each is written in the wanted form. Coming in, the byte-order mark picks the
 * decoder and is itself removed. UTF-16 is handled unit by unit, with surrogate pairs for the
 * characters from 0x10000 up.
 */
#include "framework/runtime/util/text_encoding.h"

#include <cstdint>

#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// One comparison covers both ends of the range, since a smaller unit wraps round to a huge
// unsigned number.
bool IsIn(char32_t surrogates, char32_t unit) { return unit - surrogates < kSurrogateCount; }

void AppendUtf16(std::string& bytes, char32_t character) {
  if (character < kFirstPaired) {
    bytes += {static_cast<char>(character), static_cast<char>(character >> 8)};
    return;
  }
  // For 0x1F600 the rest is 0xF600, which splits into 0x3D and 0x200 and gives the units 0xD83D
  // and 0xDE00. Both lie below kFirstPaired, so the recursion ends there.
  AppendUtf16(bytes, kHighSurrogates + (character - kFirstPaired) / kSurrogateCount);
  AppendUtf16(bytes, kLowSurrogates + (character - kFirstPaired) % kSurrogateCount);
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u32string text;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    const char32_t unit = static_cast<uint8_t>(bytes[bigEndian ? 0 : 1]) << 8 |
                          static_cast<uint8_t>(bytes[bigEndian ? 1 : 0]);
    // The high half was stored as a character of its own, and its partner now turns it into the
    // whole one.
    if (IsIn(kLowSurrogates, unit) && !text.empty() && IsIn(kHighSurrogates, text.back())) {
      text.back() = kFirstPaired + (text.back() - kHighSurrogates) * kSurrogateCount +
                    (unit - kLowSurrogates);
    } else {
      text += unit;
    }
  }
  // Halves still left here had no partner, and UTF-8 has no form for them.
  for (char32_t& character : text) {
    if (IsIn(kHighSurrogates, character) || IsIn(kLowSurrogates, character)) {
      character = kReplacement;
    }
  }
  return EncodeUtf8(text);
}

}  // namespace

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(text);
  std::string bytes;
  for (const char32_t character : DecodeUtf8(text)) {
    if (encoding == TextEncoding::Utf16) {
      AppendUtf16(bytes, character);
    } else {
      bytes += character < 0x80 ? static_cast<char>(character) : '?';
    }
  }
  return bytes;
}

std::string DecodeMarkedText(std::string bytes) {
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(std::string_view(bytes).substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(std::string_view(bytes).substr(2), true);
  if (bytes.starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
  return bytes;
}

}  // namespace plinkora::framework
