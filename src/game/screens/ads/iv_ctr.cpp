/*
 * Rolls the dice for interstitials and plays them. Shots and declined offers each have their own
 * check, and both end in PlayFullAD, which applies the shared conditions. IsPlayFull blocks a
 * second video until the first is dismissed or fails, and IsFullCoolTime blocks one after an ad
 * has been seen.
 */
#include "game/screens/ads/iv_ctr.h"

#include "ads/tavoro_ad_playing_callbacks.h"
#include "ads/tavoro_ad_playing_extensions.h"
#include "game/board/player/game_data.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace plinkora::game {
namespace {

int DrawPerMille() { return Random::Instance().Range(0, 1000); }

}  // namespace

void IVCtr::CheckFullADByShoot() {
  // Must come before the remainder: dividing by -1 leaves 0 for every count, so each shot would be
  // a chance.
  if (aimShootCount == kNotDrawn) GetAimShootValue();
  if (GameData::Instance().CurrentShootTime % aimShootCount != 0) return;
  // With a count of 8, shots 8, 16 and 24 are chances. At a rate of 500, draws 0 to 499 go on; a
  // higher draw keeps the count of 8 for the next chance.
  if (DrawPerMille() >= AdShootRate) return;
  PlayFullAD("shoot");
  GetAimShootValue();
}

void IVCtr::CheckFullADByCloseAD() {
  if (DrawPerMille() <= AdCloseRate) PlayFullAD("close");
}

void IVCtr::GetAimShootValue() {
  // AdShootCount1 must be at least 1, because the result is used as a divisor.
  aimShootCount = Random::Instance().Range(AdShootCount1, AddAmounts(AdShootCount2, 1));
}

void IVCtr::PlayFullAD(const std::string& placement) {
  const bool newcomer = GameData::Instance().ShootTimes.Value < FullStartShoot;
  if (newcomer || GameCtr::IsBanned() || IsPlayFull || IsFullCoolTime) return;

  auto& callbacks = ads::TavoroAdPlayingCallbacks::Instance();
  callbacks.OnInterstitialVideoDismissed.Resubscribe(
      *this, [this](const std::string& adUnit, const std::string& shownFor) {
        FullADCallBack(adUnit, shownFor);
      });
  // A video that fails is never dismissed, and would block all later ones.
  callbacks.OnInterstitialVideoShowFailed.Resubscribe(
      *this, [this](const auto&...) { IsPlayFull = false; });

  currentPlacement = placement;
  if (!ads::TavoroAdPlayingExtensions::HasInterstitialVideo(placement)) {
    Log::Info("--------No Full AD Loaded--------");
    return;
  }
  // Raised only once a video is known to be ready; otherwise no callback would come to lower it.
  IsPlayFull = true;
  ads::TavoroAdPlayingExtensions::ShowInterstitialVideo(currentPlacement);
  LoggerCtr::LogEvent("ad_play_full_" + placement);
}

void IVCtr::FullADCallBack(const std::string& /*adUnit*/, const std::string& /*placement*/) {
  IsPlayFull = false;
  LoggerCtr::LogEvent("ad_success_full_" + currentPlacement);
  IsFullCoolTime = true;
  GameData::Instance().AdPlayTimes.AddValue();
  GameCtr::Instance().SetFullTimer();
  Log::Info("Full AD Show End");
  NumberBoardPop::Registered().ResetShootCube();
  DeemMissionCtr::Instance().CheckIsMissionComplete(true);
}

}  // namespace plinkora::game
