#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "game/board/shell/utils.h"
#include "platform/core/clock.h"
#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

namespace chrono = std::chrono;

constexpr int kMinuteSeconds = 60;
constexpr int kHourSeconds = 3600;
constexpr int kWeekDays = 7;

constexpr const char* kDatePatterns[] = {"%a, %d %b %Y %H:%M:%S", "%Y-%m-%dT%H:%M:%S",
                                         "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"};

chrono::sys_days DayOf(DateTime time) { return chrono::floor<chrono::days>(time); }

chrono::sys_days NewYearOf(DateTime time) {
  return chrono::year_month_day(DayOf(time)).year() / chrono::January / 1;
}

std::string MinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds % kHourSeconds / kMinuteSeconds,
                     seconds % kMinuteSeconds);
}

// How far ahead of UTC a zone like "GMT", "GMT+08:00" or "-0300" is. No zone at all is UTC.
std::optional<chrono::seconds> ParseZone(std::string_view text) {
  const std::string zone(Trim(ReplaceAll(ToUpperAscii(text), "GMT", "")));
  if (zone.empty()) return chrono::seconds(0);
  std::tm fields{};
  const char* rest = strptime(zone.c_str(), "%z", &fields);
  if (rest == nullptr || *rest != '\0') return std::nullopt;
  return chrono::seconds(fields.tm_gmtoff);
}

std::optional<DateTime> ParseDate(const std::string& text, const char* pattern) {
  constexpr int kTmBaseYear = 1900;
  std::tm fields{};
  const char* rest = strptime(text.c_str(), pattern, &fields);
  if (rest == nullptr) return std::nullopt;
  const auto zone = ParseZone(rest);
  const auto date =
      chrono::year(fields.tm_year + kTmBaseYear) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!zone || !date.ok()) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) +
         chrono::seconds(fields.tm_sec) - *zone;
}

}  // namespace

DateTime Utils::GetDateTimeByStamp(int64_t millis) {
  return DateTime(chrono::duration_cast<chrono::seconds>(chrono::milliseconds(millis)));
}

int64_t Utils::NowStamp() {
  constexpr chrono::milliseconds kYearOneTo1970 = DateTime() - kMinDateTime;
  return Clock::Instance().UtcMillis() + kYearOneTo1970.count();
}

std::string Utils::GetTimeToTomorror(DateTime time) {
  const int left = GetTimeValueToTomorror(time);
  return fmt::format("{}:{}", left / kHourSeconds, MinutesAndSeconds(left));
}

int Utils::GetTimeValueToTomorror(DateTime time) {
  return static_cast<int>((DayOf(time) + chrono::days(1) - time).count());
}

std::string Utils::GetTimeBySeconds(int seconds, bool showHour) {
  const int hours = seconds / kHourSeconds;
  if (hours == 0 && !showHour) return MinutesAndSeconds(seconds);
  return fmt::format("{:02}:{}", hours, MinutesAndSeconds(seconds));
}

int Utils::YearOf(DateTime date) {
  return static_cast<int>(chrono::year_month_day(DayOf(date)).year());
}

int Utils::DayOfYear(DateTime date) {
  return static_cast<int>((DayOf(date) - NewYearOf(date)).count()) + 1;
}

int Utils::GetDateToday() { return DayOfYear(GetDateTimeByStamp(Clock::Instance().UtcMillis())); }

int Utils::GetWeekOfYear(DateTime date) {
  const auto daysBeforeNewYear = static_cast<int>(chrono::weekday(NewYearOf(date)).c_encoding());
  return (daysBeforeNewYear + DayOfYear(date) - 1) / kWeekDays + 1;
}

DateTime Utils::FormattingGMT(std::string_view text) {
  const std::string trimmed(Trim(text));
  for (const char* pattern : kDatePatterns) {
    if (const auto date = ParseDate(trimmed, pattern)) return *date;
  }
  return kMinDateTime;
}

}  // namespace plinkora::game
