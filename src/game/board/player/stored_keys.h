#pragma once

#include <string_view>

// The stored settings that more than one part of the game reads or writes. Installed games hold
// data under these very names, so none of them may change.
namespace plinkora::game::keys {

inline constexpr std::string_view kCoin = "3002";
inline constexpr std::string_view kDollar = "3001";
inline constexpr std::string_view kAdTimesLeft = "totalAdTimes";
inline constexpr std::string_view kUserName = "2048_myName";
inline constexpr std::string_view kDailyGiftClaimed = "2048_daily_gift";
// The login count at which the next-day gift was armed.
inline constexpr std::string_view kShowGiftTimes = "showGiftTimes";
// 1 is sound off.
inline constexpr std::string_view kMuted = "music";
inline constexpr std::string_view kSavedGame = "localData_2048";
// The highest cube level ever made.
inline constexpr std::string_view kMaxValueRecord = "maxValueRecord_2048";
// 1 is fast.
inline constexpr std::string_view kGameSpeed = "2048_speed";

}  // namespace plinkora::game::keys
