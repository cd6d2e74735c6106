/*
 * Writes numbers and colours as text, and reads them back from it. Amounts are shortened or
 * rounded first and then given the marks of the current NumberCulture. Scientific notation goes
 * through Decimal, which parses, limits and prints the number as a string of digits with a scale.
 * Colours pass through one parser that widens the short forms, and the callers put white in place
 * of a failed parse.
 */
#include "framework/runtime/util/text_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <locale>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/runtime/util/number_culture.h"
#include "platform/core/strings.h"
#include "platform/media/texture.h"

namespace plinkora::framework {
namespace {

struct Magnitude {
  int64_t divisor;
  char suffix;
};
// From the largest down, because the search takes the first divisor that fits.
constexpr std::array<Magnitude, 3> kMagnitudes{
    {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

// Null below a thousand, and so for negative amounts too, which the callers then write in full.
const Magnitude* MagnitudeOf(int64_t amount) {
  const auto* found = std::ranges::find_if(
      kMagnitudes, [amount](const Magnitude& each) { return amount >= each.divisor; });
  return found == kMagnitudes.end() ? nullptr : found;
}

// Rounds before formatting, because fmt would take an exact half to the even digit: 0.25 with one
// decimal becomes 2.5, then 3, then "0.3", where fmt alone gives "0.2".
std::string ToFixed(float amount, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a plain one.
  const std::string text =
      fmt::format("{:.{}f}", std::round(amount * scale) / scale + 0.0, decimals);
  return NumberCulture::Current().WithDecimalMark(text);
}

// The number `digits` / 10^`scale`, held as text so that no digit is lost to binary rounding.
class Decimal {
 public:
  // For "2.5e-3" the digits become "25" and the scale 1 + 3 = 4, the decimals written plus those
  // that the exponent adds.
  static Decimal ParseScientific(std::string_view text) {
    Decimal number;
    number.negative_ = text.starts_with('-');
    if (number.negative_ || text.starts_with('+')) text.remove_prefix(1);
    const size_t e = text.find_first_of("eE");
    const std::string_view exponentText = text.substr(e + 1);
    const auto exponent = ParseNumber<int>(exponentText);

    number.digits_ = text.substr(0, e);
    // Without a point this is the end of the digits, where erasing removes nothing. A second point
    // stays in and fails the check below.
    const size_t point = std::min(number.digits_.find('.'), number.digits_.size());
    number.digits_.erase(point, 1);
    if (!exponent || Trim(exponentText) != exponentText || number.digits_.empty() ||
        number.digits_.find_first_not_of("0123456789") != std::string::npos) {
      throw std::invalid_argument("not a number in scientific notation");
    }
    // Worked out in 64 bits, so that an exponent near the limits of int cannot overflow.
    number.scale_ = static_cast<int64_t>(number.digits_.size() - point) - *exponent;
    // For a text of zeros the search finds nothing and the whole string goes, which is how zero is
    // held.
    number.digits_.erase(0, number.digits_.find_first_not_of('0'));
    number.Normalize();
    return number;
  }

  // Padding to one digit more than the decimals keeps a digit before the point: "25" with scale 4
  // becomes "00025", then "0.0025". Zero loses its minus sign.
  std::string ToString() const {
    const auto decimals = static_cast<size_t>(scale_);
    std::string text = fmt::format("{:0>{}}", digits_, decimals + 1);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return negative_ && !digits_.empty() ? "-" + text : text;
  }

 private:
  static constexpr int64_t kMaxDigits = 28;
  static constexpr std::string_view kLargest = "79228162514264337593543950335";

  // Brings the scale to between 0 and kMaxDigits, then refuses what is above kLargest. "1e100"
  // gets 29 zeros, which makes 30 digits and throws.
  void Normalize() {
    if (scale_ < 0) {
      // One digit more than fits is as good as any number of them.
      const int64_t zeros = std::min(-scale_, std::ssize(kLargest));
      if (!digits_.empty()) digits_.append(static_cast<size_t>(zeros), '0');
      scale_ = 0;
    }
    // The first count limits the decimals, the second the digits in all, though it can take no
    // more than there are decimals. Thirty digits with scale 5 lose two.
    DropDecimals(std::max(scale_ - kMaxDigits, std::min(scale_, std::ssize(digits_) - kMaxDigits)));
    // Comparing as text is right for numbers of equal length without leading zeros.
    if (digits_.size() > kLargest.size() ||
        (digits_.size() == kLargest.size() && digits_ > kLargest)) {
      throw std::overflow_error("the number is too large");
    }
  }

  // Rounds halves away from zero by the first digit dropped. With `kept` at 0 the result is zero
  // or a single 1, and below 0 the number is too small to round up.
  void DropDecimals(int64_t count) {
    if (count <= 0) return;
    scale_ -= count;
    const int64_t kept = std::ssize(digits_) - count;
    const bool roundUp = kept >= 0 && digits_[static_cast<size_t>(kept)] >= '5';
    digits_.resize(static_cast<size_t>(std::max<int64_t>(kept, 0)));
    if (!roundUp) return;
    auto digit = digits_.rbegin();
    // The carry runs through the nines: "999" becomes "000" and then "1000".
    for (; digit != digits_.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == digits_.rend()) {
      digits_.insert(0, "1");
    } else {
      ++*digit;
    }
  }

  bool negative_ = false;
  // Without leading zeros, so empty for zero.
  std::string digits_;
  int64_t scale_ = 0;
};

// Up to four digits are the short form, in which each digit stands for two: "F80" is read as
// "#FF8800".
std::optional<Color> ParseHtml(std::string_view digits) {
  const size_t repeat = digits.size() <= 4 ? 2 : 1;
  std::string text = "#";
  for (const char digit : digits) text.append(repeat, digit);
  return Color::Parse(text);
}

}  // namespace

std::string NumberFormater::ToMoneyInt(int64_t amount) {
  return NumberCulture::Current().Grouped(std::to_string(amount));
}

std::string NumberFormater::ToPoint1(float amount) { return ToFixed(amount, 1); }

std::string NumberFormater::ToPoint2(float amount) { return ToFixed(amount, 2); }

// The division cuts off the rest, so 1,250,000 gives "1M", where ToShortFloatNumber gives "1.3M".
std::string NumberFormater::ToShortIntNumber(int64_t amount) {
  const Magnitude* magnitude = MagnitudeOf(amount);
  if (magnitude == nullptr) return std::to_string(amount);
  return std::to_string(amount / magnitude->divisor) + magnitude->suffix;
}

std::string NumberFormater::ToShortFloatNumber(int64_t amount) {
  const Magnitude* magnitude = MagnitudeOf(amount);
  if (magnitude == nullptr) return std::to_string(amount);
  return ToPoint1(static_cast<float>(amount) / static_cast<float>(magnitude->divisor)) +
         magnitude->suffix;
}

std::string StringUtil::ChangeEToF(std::string_view text) {
  // Tested before trimming, so a text without an exponent keeps its blanks.
  if (text.find_first_of("eE") == std::string_view::npos) return std::string(text);
  return Decimal::ParseScientific(Trim(text)).ToString();
}

// The first character may take several bytes, so the rest is taken from after its full length.
std::string StringUtil::ToTitleCase(std::string_view text) {
  if (text.empty()) return {};
  const std::string first = FirstCharacters(text, 1);
  // The C library's built-in Unicode tables, whatever the user's locale.
  const auto upper = static_cast<char32_t>(
      std::toupper(static_cast<wchar_t>(DecodeUtf8(first).front()), std::locale("C.UTF-8")));
  return EncodeUtf8({&upper, 1}).append(text.substr(first.size()));
}

Color ColorUtil::HtmlToRGB(std::string_view digits) { return ParseHtml(digits).value_or(kWhite); }

// The given alpha replaces one in the digits, but the white of a failed parse stays opaque.
Color ColorUtil::HtmlToRGBA(std::string_view digits, float alpha) {
  const std::optional<Color> color = ParseHtml(digits);
  return color ? color->WithAlpha(alpha) : kWhite;
}

std::string ColorUtil::ColorToHtmlRGB(const Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ColorUtil::ColorToHtmlRGBA(const Color& color) {
  return fmt::format("{}{:02X}", ColorToHtmlRGB(color), ToByte(color.a));
}

}  // namespace plinkora::framework
