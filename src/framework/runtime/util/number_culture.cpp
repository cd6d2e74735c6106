#include "framework/runtime/util/number_culture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

// The first of the variables that sets a locale's numbers, as the C library takes them.
std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool NamesNoCulture(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::optional<std::locale> EnvironmentLocale() {
  const std::string name = NumericLocaleName();
  if (NamesNoCulture(name)) return std::nullopt;
  try {
    return std::locale(name);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// The wide facet, since a mark may be a character beyond ASCII, such as the French narrow
// no-break space, which the narrow one cannot hold.
std::string Utf8Of(wchar_t mark) {
  return EncodeUtf8(std::u32string(1, static_cast<char32_t>(mark)));
}

}  // namespace

NumberCulture::NumberCulture() {
  if (const std::optional<std::locale> locale = EnvironmentLocale()) *this = NumberCulture(*locale);
}

NumberCulture::NumberCulture(const std::locale& locale) {
  const auto& marks = std::use_facet<std::numpunct<wchar_t>>(locale);
  decimalMark_ = Utf8Of(marks.decimal_point());
  groupMark_ = Utf8Of(marks.thousands_sep());
  grouping_ = marks.grouping();
}

const NumberCulture& NumberCulture::Current() { return EngineOwned<NumberCulture>(); }

std::string NumberCulture::Grouped(std::string_view number) const {
  const size_t sign = number.starts_with('-') ? 1 : 0;
  std::string_view digits = number.substr(sign);
  std::vector<std::string_view> groups;
  for (size_t index = 0; !grouping_.empty(); ++index) {
    const char size = grouping_[std::min(index, grouping_.size() - 1)];
    // A size of none or CHAR_MAX leaves the digits before it in one group.
    if (size <= 0 || size == CHAR_MAX || digits.size() <= static_cast<size_t>(size)) break;
    groups.push_back(digits.substr(digits.size() - static_cast<size_t>(size)));
    digits.remove_suffix(static_cast<size_t>(size));
  }
  std::string text(number.substr(0, sign + digits.size()));
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    text.append(groupMark_).append(*group);
  }
  return text;
}

std::string NumberCulture::WithDecimalMark(std::string_view number) const {
  std::string text(number);
  if (const size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalMark_);
  }
  return text;
}

}  // namespace plinkora::framework
