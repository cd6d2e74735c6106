/*
 * Reads the platform clock and turns stamps and spans into calendar dates and text. Dates go
 * through GetDateTime, which shifts the stamp by the zone's offset and then splits it into day and
 * time. Spans are cut into hours, minutes and seconds, which the formatters pad and join.
 */
#include "framework/runtime/util/time_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/clock.h"

namespace plinkora::framework {
namespace {

namespace chrono = std::chrono;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int64_t kMillisPerSecond = 1000;

// Halves go to the even second: 2500 gives 2 and 3500 gives 4.
int64_t RoundToSeconds(int64_t millis) {
  return chrono::round<chrono::seconds>(chrono::milliseconds(millis)).count();
}

std::string FormatDate(const chrono::year_month_day& date, std::string_view separator) {
  return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

int64_t TimeUtil::GetUTCTimeMills() { return Clock::Instance().UtcMillis(); }

int64_t TimeUtil::GetUTCTimeStamp() { return RoundToSeconds(GetUTCTimeMills()); }

int64_t TimeUtil::GetTimeStamp() { return RoundToSeconds(Clock::Instance().LocalMillis()); }

std::string TimeUtil::GetToday() {
  // Divides instead of rounding, since half a second before midnight would otherwise round to
  // tomorrow's date.
  return FormatDate(GetDateTime(GetUTCTimeMills() / kMillisPerSecond, false).date, "");
}

TimeUtil::DateTime TimeUtil::GetDateTime(int64_t stamp, bool utc) {
  // The offset is asked for at the stamp's own moment, as a zone may change it during the year.
  const int offset = utc ? 0 : Clock::Instance().LocalOffsetSeconds(stamp * kMillisPerSecond);
  const chrono::sys_seconds moment{chrono::seconds(stamp + offset)};
  // Floor keeps the time of day from being negative before 1970: stamp -1 is 23:59:59 on
  // 1969-12-31.
  const auto day = chrono::floor<chrono::days>(moment);
  return {day, chrono::hh_mm_ss(moment - day)};
}

std::string TimeUtil::GetDateStr(int64_t stamp) {
  return FormatDate(GetDateTime(stamp, false).date, "-");
}

int TimeUtil::GetHour(int seconds) { return seconds / kSecondsPerHour; }

int TimeUtil::GetMin(int seconds) {
  // Whole hours are taken off first: 3725 leaves 125, which is 2 minutes.
  return std::max(seconds % kSecondsPerHour, 0) / kSecondsPerMinute;
}

int TimeUtil::GetSec(int seconds) { return seconds % kSecondsPerMinute; }

std::string TimeUtil::FormatZero(int number) {
  return fmt::format("{}{}", number < 10 ? "0" : "", number);
}

std::string TimeUtil::FormatSecond(int seconds) {
  return fmt::format(" {}:{}", FormatZero(GetMin(seconds)), FormatZero(GetSec(seconds)));
}

std::string TimeUtil::FormatSecond2(int seconds) {
  return fmt::format(" {}:{}:{}", FormatZero(GetHour(seconds)), FormatZero(GetMin(seconds)),
                     FormatZero(GetSec(seconds)));
}

}  // namespace plinkora::framework
