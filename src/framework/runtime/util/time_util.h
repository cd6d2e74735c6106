#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plinkora::framework {

// The device's clock as stamps, counted from 1970, and spans of seconds as text.
class TimeUtil {
 public:
  struct DateTime {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
  };

  static int64_t GetUTCTimeMills();
  // To the nearest second, halves to the even one. The second counts local time as if it were UTC.
  static int64_t GetUTCTimeStamp();
  static int64_t GetTimeStamp();
  // The local date, as in "20261231".
  static std::string GetToday();

  // A UTC stamp on the calendar of UTC or of the device's zone.
  static DateTime GetDateTime(int64_t stamp, bool utc);
  // Its local date, as in "2026-12-31".
  static std::string GetDateStr(int64_t stamp);

  static int GetHour(int seconds);
  // Never negative.
  static int GetMin(int seconds);
  static int GetSec(int seconds);
  // With a "0" in front when it is below ten.
  static std::string FormatZero(int number);
  // " 02:05", without the hours, and " 01:02:05".
  static std::string FormatSecond(int seconds);
  static std::string FormatSecond2(int seconds);
};

}  // namespace plinkora::framework
