#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace plinkora::framework {

// Amounts as text to be shown, in the marks of the user's locale (see NumberCulture). Plain
// whole numbers have none of its marks.
class NumberFormater {
 public:
  // "1,234,567", or "1.234.567" in German.
  static std::string ToMoneyInt(int64_t amount);
  // Halves round away from zero. No groups: "1234.50", or "1234,50" in German.
  static std::string ToPoint1(float amount);
  static std::string ToPoint2(float amount);
  // 1999 is "1K" and "2.0K". Below a thousand, both give the plain number.
  static std::string ToShortIntNumber(int64_t amount);
  static std::string ToShortFloatNumber(int64_t amount);
};

class StringUtil {
 public:
  // "2.5e-3" gives "0.0025"; a text without "e" or "E" stays as it is. The number is exact to 28
  // digits. Throws std::invalid_argument when it is none, and std::overflow_error from 2^96 up.
  static std::string ChangeEToF(std::string_view text);
  // The first character in upper case.
  static std::string ToTitleCase(std::string_view text);
};

// Colours as hexadecimal digits, without the "#".
class ColorUtil {
 public:
  // From RGB, RGBA, RRGGBB or RRGGBBAA. Anything else gives opaque white.
  static Color HtmlToRGB(std::string_view digits);
  static Color HtmlToRGBA(std::string_view digits, float alpha);
  static std::string ColorToHtmlRGB(const Color& color);
  static std::string ColorToHtmlRGBA(const Color& color);
};

}  // namespace plinkora::framework
