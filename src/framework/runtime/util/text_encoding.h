#pragma once

#include <string>
#include <string_view>

namespace plinkora::framework {

// Utf16 is little-endian. Ascii writes '?' for every other character.
enum class TextEncoding { Utf8, Utf16, Ascii };

// The bytes of a UTF-8 text in that encoding, without a byte-order mark.
std::string EncodeText(std::string_view text, TextEncoding encoding);
// The UTF-8 text of bytes that begin with the mark of UTF-8 or UTF-16; others stay as they are.
std::string DecodeMarkedText(std::string bytes);

}  // namespace plinkora::framework
