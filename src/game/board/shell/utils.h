#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/random.h"

namespace plinkora::game {

// A moment in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

inline constexpr DateTime kMinDateTime =
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};

// Stateless helpers that the whole game shares: draws, number and time texts, curves and colours.
struct Utils {
  // An index, each with the chance of its weight; 0 when nothing has any weight.
  static int GetRandomValueByWeights(const std::vector<int>& weights);
  // A shuffled copy.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    Random random(Random::Instance().Next());
    std::vector<T> shuffled;
    for (const T& item : list) {
      const int place = random.Range(0, static_cast<int>(shuffled.size()) + 1);
      shuffled.insert(shuffled.begin() + place, item);
    }
    return shuffled;
  }
  // `input`, give or take `floating` per mille; never 0.
  static int GetRandomValueByNumberAndFloating(int input, int floating);

  // "1,234,567".
  static std::string GetNumberByThousand(int64_t value);
  // "12K", or "12.35K" with `isFloat`; plain below 10,000.
  static std::string GetNumberToKMB(int value, bool isFloat = false);
  static std::string GetMillionNumberToMB(int value, bool isFloat = true);
  static std::string GetBillionNumberToB(int value, bool isFloat = true);
  // Cents as money of the player's region, without the currency symbol.
  static std::string GetNumberByTwoPlaceOfDecimal(int value, bool isDollar = true);
  static std::string GetLongNumberByTwoPlaceOfDecimal(int64_t value, bool isDollar = true);
  // Kopecks as "1.234,05".
  static std::string GetValueToRUB(int64_t value);
  // Thousands, and the three digits below them.
  static std::array<int, 4> GetNumberObjects(int number);

  // From milliseconds since 1970.
  static DateTime GetDateTimeByStamp(int64_t millis);
  // The device's time in milliseconds since the year 1, the unit of stored time stamps.
  static int64_t NowStamp();
  // The time left until midnight, as "14:00:00" and in seconds.
  static std::string GetTimeToTomorror(DateTime time);
  static int GetTimeValueToTomorror(DateTime time);
  // "01:02:03"; without `showHour`, "05:07" while less than an hour.
  static std::string GetTimeBySeconds(int seconds, bool showHour = true);
  static int YearOf(DateTime date);
  // From 1 to 366.
  static int DayOfYear(DateTime date);
  // The day of the year by the device's clock.
  static int GetDateToday();
  // Weeks begin on Sunday.
  static int GetWeekOfYear(DateTime date);
  // Reads an HTTP or ISO date; kMinDateTime when it is neither.
  static DateTime FormattingGMT(std::string_view text);

  static std::string GetMD5Hash(std::string_view text);
  // The first `nameLength` characters, and "..." when there were more.
  static std::string GetPlayerNameBylength(std::string_view name, int nameLength = 10);
  // A text resource split at carriage returns; lines after the first lose all their white space.
  static std::vector<std::string> LoadFile(std::string_view path);
  // Throws when there is no such resource.
  static std::string LoadFileAllText(std::string_view path);

  // Joined cubic Bezier segments through 3k + 1 control points, without the first point.
  static std::vector<Vec2> DrawCurve(const std::vector<Vec2>& points, int segmentCount = 20);
  static Vec2 CalculateCubicBezierPoint(float u, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

  // Opens the game's page in the store.
  static void AccessAppStore();
  static void AccessGooglePlayStore(std::string_view appPackage, std::string_view storePackage);

  // "RRGGBBAA". Reading anything else throws std::invalid_argument.
  static std::string ColorToHex(const Color& color);
  static Color HexToColor(std::string_view hex);
};

}  // namespace plinkora::game
