#pragma once

#include <locale>
#include <string>
#include <string_view>

namespace plinkora::framework {

// How the user's locale writes numbers: the mark before decimals, and the mark and sizes of digit
// groups. It is read from the environment when the app starts, as a desktop program reads its
// locale, but without setting the process's C locale, which the parsing and storing of numbers
// rely on. Only texts made to be shown follow it; whatever is sent, stored or parsed must not.
class NumberCulture {
 public:
  // The locale that LC_ALL, LC_NUMERIC or LANG names, in that order. The C and POSIX locales name
  // no culture, and neither does one that the machine lacks: numbers then show as they always
  // have, with "." before decimals and "," between groups of three.
  NumberCulture();
  explicit NumberCulture(const std::locale& locale);

  // The running app's.
  static const NumberCulture& Current();

  // Decimal digits, perhaps after a "-", with the group marks put in.
  std::string Grouped(std::string_view number) const;
  // A number written with "." before its decimals, with the culture's mark in its place.
  std::string WithDecimalMark(std::string_view number) const;

 private:
  std::string decimalMark_ = ".";
  std::string groupMark_ = ",";
  // The sizes of the groups from the right, as std::numpunct gives them; the last one repeats.
  std::string grouping_ = "\3";
};

}  // namespace plinkora::framework
