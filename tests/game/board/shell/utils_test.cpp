/*
 * Checks the helper functions against fixed pairs of input and output: number, time and money
 * texts, date parsing, weighted draws, shuffles and curve points. Money texts depend on the region
 * held by LangCtr, so that test sets the region before it formats. Random results are judged over
 * many draws, with margins wide enough that chance should not fail them.
 */
#include "game/board/shell/utils.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "game/board/shell/lang_ctr.h"
#include "support/engine_test.h"

namespace plinkora::game {
namespace {

using namespace std::chrono_literals;
using UtilsTest = test::EngineTest;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The time is added to midnight of the date, in UTC, so leaving it out gives the start of that
// day.
DateTime At(std::chrono::year_month_day date, std::chrono::seconds time = 0s) {
  return std::chrono::sys_days(date) + time;
}

// Short forms without decimals cut the rest off, so 12,999 gives 12K, while those with two places
// round, so 2,147,483,647 gives 2.15B. Hours are not wrapped into days: 360,000 s is 100 hours.
// Passing false drops the hours only when they are zero. Midnight counts a full 24 hours to the
// next day, not zero. Names are measured in characters, not bytes, so four Cyrillic letters fit a
// limit of four.
TEST_F(UtilsTest, WritesNumbersTimesAndNames) {
  const std::pair<std::string, const char*> kTexts[] = {
      {Utils::GetNumberByThousand(999), "999"},
      {Utils::GetNumberByThousand(1'234'567), "1,234,567"},
      {Utils::GetNumberByThousand(-123'456), "-123,456"},
      {Utils::GetNumberToKMB(9999), "9999"},
      {Utils::GetNumberToKMB(12'999), "12K"},
      {Utils::GetNumberToKMB(10'000, true), "10.00K"},
      {Utils::GetNumberToKMB(1'500'000), "1M"},
      {Utils::GetNumberToKMB(kMaxInt, true), "2.15B"},
      {Utils::GetMillionNumberToMB(999'999), "999999"},
      {Utils::GetMillionNumberToMB(1'500'000), "1.50M"},
      {Utils::GetBillionNumberToB(999'999'999), "999,999,999"},
      {Utils::GetLongNumberByTwoPlaceOfDecimal(-5), "-0.05"},
      {Utils::GetLongNumberByTwoPlaceOfDecimal(12, false), "12.00"},
      {Utils::GetValueToRUB(123'405), "1.234,05"},
      {Utils::GetTimeBySeconds(59, false), "00:59"},
      {Utils::GetTimeBySeconds(59), "00:00:59"},
      {Utils::GetTimeBySeconds(3723, false), "01:02:03"},
      {Utils::GetTimeBySeconds(360'000), "100:00:00"},
      {Utils::GetTimeToTomorror(At(2026y / 3 / 1)), "24:00:00"},
      {Utils::GetTimeToTomorror(At(2026y / 3 / 1, 23h + 59min + 58s)), "0:00:02"},
      {Utils::GetPlayerNameBylength("Анна", 4), "Анна"},
      {Utils::GetPlayerNameBylength("Аннак", 4), "Анна..."},
      {Utils::ColorToHex(Utils::HexToColor("0a80ff7f")), "0A80FF7F"},
  };
  for (const auto& [written, expected] : kTexts) EXPECT_EQ(written, expected);
}

// The amount is in cents and the region sets the factor as well as the separators: 12.34 becomes
// 61.70 at 5 and 863,80 at 70, while the Indonesian form shows 1234 itself with no decimals. The
// largest int times 5 or 70 no longer fits in 32 bits, and a float would lose the last digits, so
// the product needs a wider exact type.
TEST_F(UtilsTest, MoneyFollowsTheRegionAndKeepsItsLastCent) {
  const struct {
    const char* locale;
    const char* small;
    const char* largest;
  } kRegions[] = {
      {"fr-FR", "$12.34", "21474836.47"},
      {"in-ID", "Rp1.234", "2.147.483.647"},
      {"pt-BR", "R$61.70", "107374182.35"},
      {"ru-RU", "₽863,80", "1.503.238.552,90"},
  };
  for (const auto& region : kRegions) {
    // The region comes first because both the symbol and the number format are read from it. A
    // locale such as fr-FR gets the dollar form.
    LangCtr::Instance().InitLanguege(region.locale);
    EXPECT_EQ(LangCtr::Instance().DeemSymbol + Utils::GetNumberByTwoPlaceOfDecimal(1234),
              region.small);
    EXPECT_EQ(Utils::GetNumberByTwoPlaceOfDecimal(kMaxInt), region.largest);
  }
}

// The offset is taken off to reach UTC, so 16:12:31 at +08:00 is 08:12:31. Text that cannot be
// read in full, or that names a day the month lacks, such as 31 November, gives kMinDateTime
// rather than a nearby date.
TEST_F(UtilsTest, ReadsDatesAndCountsDays) {
  const DateTime moment = At(1994y / 11 / 15, 8h + 12min + 31s);
  const std::pair<const char*, DateTime> kDates[] = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", moment},
      {"Tue, 15 Nov 1994 16:12:31 GMT+08:00", moment},
      {"1994-11-15T08:12:31Z", moment},
      {"Tue, 31 Nov 1994 08:12:31 GMT", kMinDateTime},
      {"Tue, 15 Nov 1994 08:12:31 or so", kMinDateTime},
      {"", kMinDateTime},
  };
  for (const auto& [text, date] : kDates) EXPECT_EQ(Utils::FormattingGMT(text), date) << text;

  EXPECT_EQ(Utils::DayOfYear(At(2028y / 12 / 31, 23h)), 366);
  // 3 January 2026 is a Saturday and the 4th a Sunday. Weeks therefore start on Sunday, and the
  // days before the first Sunday already form week 1.
  EXPECT_EQ(Utils::GetWeekOfYear(At(2026y / 1 / 3)), 1);
  EXPECT_EQ(Utils::GetWeekOfYear(At(2026y / 1 / 4)), 2);
  // The added constant is 719,162 days in milliseconds, the span from the start of year 1 to 1970,
  // so the stamp counts from year 1.
  EXPECT_EQ(Utils::NowStamp(), kStartUtcMillis + 62'135'596'800'000);
}

TEST_F(UtilsTest, DrawsByWeightAndShuffles) {
  std::array<int, 3> hits{};
  for (int i = 0; i < 4000; ++i) {
    // The bounds-checked at() makes an index outside the weights fail loudly instead of writing
    // past the array.
    ++hits.at(static_cast<size_t>(Utils::GetRandomValueByWeights({0, 1, 3})));
  }
  EXPECT_EQ(hits[0], 0);
  // Weight 1 out of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so a margin of
  // 120 is more than four of them. An empty list and weights that sum to zero both give index 0.
  EXPECT_NEAR(hits[1], 1000, 120);
  EXPECT_EQ(Utils::GetRandomValueByWeights({}), 0);
  EXPECT_EQ(Utils::GetRandomValueByWeights({0, 0}), 0);

  std::set<std::vector<int>> orders;
  // Three values have 3! = 6 orders, and 200 shuffles make missing one of them practically
  // impossible.
  for (int i = 0; i < 200; ++i) orders.insert(Utils::RandomSortList<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6U);
}

// Four points make one cubic Bézier segment, so three give nothing and the two left over after the
// first four are ignored. With two samples, t is 1/2 and 1: the midpoint is x = (3·4 + 4) / 8 = 2
// and y = (3·4 + 3·4) / 8 = 3, and the second sample is the segment's end. The start point is not
// part of the result.
TEST_F(UtilsTest, ACurveTakesOnlyWholeSegments) {
  std::vector<Vec2> points{{0, 0}, {0, 4}, {4, 4}};
  EXPECT_TRUE(Utils::DrawCurve(points).empty());
  points.insert(points.end(), {{4, 0}, {5, 5}, {6, 6}});
  EXPECT_THAT(Utils::DrawCurve(points, 2), testing::ElementsAre(Vec2(2, 3), Vec2(4, 0)));
}

}  // namespace
}  // namespace plinkora::game
