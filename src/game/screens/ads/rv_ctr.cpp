/*
 * Checks and spends the daily allowance of rewarded videos. Callers ask CanPlay first, and
 * PlayVideoAD asks again before it counts and starts the video.
 */
#include "game/screens/ads/rv_ctr.h"

#include "ads/tavoro_ad_playing_extensions.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/logger_ctr.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {

bool RVCtr::CanPlay(const std::string& placement) {
  return ads::TavoroAdPlayingExtensions::HasRewardedVideo(placement) &&
         GameData::Instance().TotalAdTimesLeft > 0;
}

void RVCtr::PlayVideoAD(const std::string& placement) {
  if (!CanPlay(placement)) return;
  LoggerCtr::LogEvent("ad_play_video_" + placement);
  GameData& data = GameData::Instance();
  // The allowance is spent when the video starts, not when it has been watched, and is stored
  // before the video is shown, so a restart in between finds the lower number.
  --data.TotalAdTimesLeft;
  data.AdPlayTimes.AddValue();
  StoredSettings::Instance().SetInt(keys::kAdTimesLeft, data.TotalAdTimesLeft);
  Logger().LogDebug("show rewarded video, placement:{}", placement);
  ads::TavoroAdPlayingExtensions::ShowRewardedVideo(placement);
}

}  // namespace plinkora::game
