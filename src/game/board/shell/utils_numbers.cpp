#include <cstdlib>

#include <fmt/format.h>

#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/utils.h"
#include "platform/core/strings.h"

// All of it is integer arithmetic: a float cannot hold the cents of a large balance.
namespace plinkora::game {
namespace {

constexpr int64_t kCents = 100;
constexpr int64_t kThousand = 1'000;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kBillion = 1'000'000'000;
constexpr int64_t kShortFormFrom = 10'000;
constexpr int64_t kReaisPerDollar = 5;
constexpr int64_t kRoublesPerDollar = 70;

// The sign must not get lost when the whole part is 0.
std::string_view SignBelowOne(int64_t hundredths) {
  return hundredths < 0 && hundredths > -kCents ? "-" : "";
}

std::string TwoDecimals(int64_t hundredths) {
  return fmt::format("{}{}.{:02}", SignBelowOne(hundredths), hundredths / kCents,
                     std::abs(hundredths % kCents));
}

std::string InUnits(int64_t value, int64_t unit, char letter, bool withDecimals) {
  if (!withDecimals) return std::to_string(value / unit) + letter;
  return TwoDecimals((value * kCents + unit / 2) / unit) + letter;
}

std::string GroupedByDots(int64_t value) {
  return ReplaceAll(Utils::GetNumberByThousand(value), ",", ".");
}

}  // namespace

std::string Utils::GetNumberByThousand(int64_t value) {
  constexpr size_t kGroup = 3;
  std::string text = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  for (size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) {
    text.insert(end - kGroup, 1, ',');
  }
  return text;
}

std::string Utils::GetNumberToKMB(int value, bool isFloat) {
  if (value >= kShortFormFrom && value < kMillion) return InUnits(value, kThousand, 'K', isFloat);
  return GetMillionNumberToMB(value, isFloat);
}

std::string Utils::GetMillionNumberToMB(int value, bool isFloat) {
  if (value >= kBillion) return InUnits(value, kBillion, 'B', isFloat);
  if (value >= kMillion) return InUnits(value, kMillion, 'M', isFloat);
  return std::to_string(value);
}

std::string Utils::GetBillionNumberToB(int value, bool /*isFloat*/) {
  return value >= kBillion ? InUnits(value, kBillion, 'B', true) : GetNumberByThousand(value);
}

std::string Utils::GetNumberByTwoPlaceOfDecimal(int value, bool isDollar) {
  switch (LangCtr::Instance().LangState) {
    case Language::Indonesian:
      return GroupedByDots(value);
    case Language::Portuguese:
      return GetLongNumberByTwoPlaceOfDecimal(value * kReaisPerDollar, isDollar);
    case Language::Russian:
      return GetValueToRUB(value * kRoublesPerDollar);
    default:
      return GetLongNumberByTwoPlaceOfDecimal(value, isDollar);
  }
}

std::string Utils::GetLongNumberByTwoPlaceOfDecimal(int64_t value, bool isDollar) {
  return isDollar ? TwoDecimals(value) : std::to_string(value) + ".00";
}

std::string Utils::GetValueToRUB(int64_t value) {
  return fmt::format("{}{},{:02}", SignBelowOne(value), GroupedByDots(value / kCents),
                     std::abs(value % kCents));
}

std::array<int, 4> Utils::GetNumberObjects(int number) {
  return {number / 1000, number / 100 % 10, number / 10 % 10, number % 10};
}

}  // namespace plinkora::game
