#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/players/ad_players.h"
#include "common/services/senbrel_base.h"

namespace plinkora::ads {

struct AdUnitConfiguration {
  ads::AdType AdType = ads::AdType::Rewarded;
  std::string AdUnitId;
  // The lowest is chosen.
  int Priority = 0;
  // Per run of the app. The play that passes it is still allowed, so 30 gives 31 plays.
  int MaxTimesToPlay = 0;
};

struct DefaultAdPlayingStrategyConfiguration {
  // Limits nothing: the game keeps its own daily budget.
  int RewardedMaxTimes = 0;
  std::vector<AdUnitConfiguration> AdUnits;
  // Milliseconds between the retries of a failed load.
  std::vector<int> RetryIntervals;
};

// Where one unit stands in its series of load retries.
class AdUnitIdRequestInfo {
 public:
  using Callback = std::function<void(const std::string& adUnitId)>;

  AdUnitIdRequestInfo(std::string adUnitId, Callback onTimeout);

  // Moves on in the series, and calls back once after `period` milliseconds.
  void SetTimeout(int period);
  void Reset() { RetryTimes = 0; }
  // An armed timer is never cancelled: it finds the ad loaded and does nothing.
  void Stop() {}

  std::string AdUnitId;
  int RetryTimes = 0;
  // Local milliseconds since 1970.
  int64_t LastRetryTime;
  // A timer is pending.
  bool IsRequesting = false;

 private:
  Callback callback;
};

// Chooses units by priority, caps interstitials, loads the next ad after each play, and retries
// failed loads for as long as they fail.
class DefaultAdPlayingStrategy final : public IAdPlayingStrategy,
                                       public common::SenbrelBase,
                                       public Owner {
 public:
  explicit DefaultAdPlayingStrategy(DefaultAdPlayingStrategyConfiguration strategyConfiguration);

  std::optional<std::string> GetRewardedVideoAdUnitId(const std::string& placement) override;
  std::optional<std::string> GetInterstitialVideoAdUnitId(const std::string& placement) override;
  std::optional<std::string> GetBannerAdUnitId(const std::string& placement) override;

  void SetRewardedVideoPlayer(IRewardedVideoPlayer* player) override;
  void SetInterstitialVideoPlayer(IInterstitialVideoPlayer* player) override;
  void SetBannerPlayer(IBannerPlayer* player) override;

  void TimerTimeout(const std::optional<std::string>& adUnitId);

 private:
  using Text = const std::string&;

  void RewardedVideoPlayerOnLoaded(Text adUnitId, Text placement);
  void RewardedVideoPlayerOnClosed(Text adUnitId, Text placement);
  void RewardedVideoPlayerOnFailed(Text adUnitId, Text error);
  void InterstitialVideoPlayerOnLoaded(Text adUnitId, Text placement);
  void InterstitialVideoPlayerOnDismissed(Text adUnitId, Text placement);
  void InterstitialVideoPlayerOnLoadFailed(Text adUnitId, Text error);

  const AdUnitConfiguration* ChooseUnit(AdType type) const;
  const AdUnitConfiguration* FindUnit(Text adUnitId) const;
  bool IsReady(AdType type, Text adUnitId) const;
  void RequestUnlessReady(AdType type, Text adUnitId) const;
  void CountPlay(AdType type, Text adUnitId);
  void RetryLoad(AdType type, Text adUnitId);
  AdUnitIdRequestInfo& RetriesOf(Text adUnitId);
  bool SeriesEnded(const AdUnitIdRequestInfo& retries) const;

  DefaultAdPlayingStrategyConfiguration configuration;
  IRewardedVideoPlayer* rewardedVideoPlayer = nullptr;
  IInterstitialVideoPlayer* interstitialVideoPlayer = nullptr;
  IBannerPlayer* bannerPlayer = nullptr;
  std::map<std::string, AdUnitIdRequestInfo> requestAdRetryTimes;
  std::map<std::string, int> adUnitIdPlayTimes;
};

}  // namespace plinkora::ads
