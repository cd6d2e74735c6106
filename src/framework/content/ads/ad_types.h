#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/fields.h"

namespace plinkora::framework {

// The framework's own ad kinds, apart from those of the game's ad layer. Only Full and Reward
// units are made.
enum class AdType : int32_t { None = 0, Splash = 1, Full = 2, Reward = 3, Native = 4 };

// What a show callback is told.
enum class AdErrorCode : int32_t {
  // The ad ended as a rewarded close.
  None = 0,
  // No unit of the kind has an ad ready.
  Loading = 1,
  // Another show is in progress.
  DisplayErr = 2,
  // There is no runtime.
  NoInst = 3,
  // The ad ended without a rewarded close.
  NoReward = 4,
};

enum class AdLifeStatus : int32_t {
  None = 0,
  LoadIn = 1,
  Loading = 2,
  // The network reported an ad.
  LoadEnd = 3,
  Loaded = 4,
  // The network reported a failure.
  ReLoadIn = 5,
  // The reload timer runs.
  ReLoad = 6,
  ShowIn = 7,
  Showing = 8,
  ShowEnd = 9,
};

constexpr auto EnumNames(AdLifeStatus) {
  using enum AdLifeStatus;
  return std::to_array<EnumName<AdLifeStatus>>({{"None", None},
                                                {"LoadIn", LoadIn},
                                                {"Loading", Loading},
                                                {"LoadEnd", LoadEnd},
                                                {"Loaded", Loaded},
                                                {"ReLoadIn", ReLoadIn},
                                                {"ReLoad", ReLoad},
                                                {"ShowIn", ShowIn},
                                                {"Showing", Showing},
                                                {"ShowEnd", ShowEnd}});
}

// What the network has reported of one show, as flags.
enum class AdShowResult : int32_t {
  None = 0,
  Expire = 1,
  Shown = 2,
  Clicked = 4,
  FailedToPlay = 8,
  ReceivedReward = 16,
  Closed = 32,
  Impression = 64,
  Failure = 128,
};

constexpr AdShowResult operator|(AdShowResult left, AdShowResult right) {
  return static_cast<AdShowResult>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}
constexpr bool HasFlag(AdShowResult result, AdShowResult flag) {
  return (static_cast<int32_t>(result) & static_cast<int32_t>(flag)) != 0;
}

// Kept for the networks' adapters; the runtime does not use it.
enum class AdLoadResult : int32_t { Success = 1, Failed = 2 };

}  // namespace plinkora::framework
