#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "game/board/player/game_data.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/plugins/ad_mediation_stand_in.h"
#include "play/play_test.h"

namespace plinkora::game {

// The running game, with shorthands for working its screens.
class ScreensTest : public test::PlayTest {
 protected:
  static constexpr std::string_view kCampaign = R"({"standIns": {"attribution": "campaign"}})";

  // Opens a popup as the game would, and waits until all its controls are there.
  void Open(GamePanel id, const std::string& argument = {});
  // Taps, and waits for a popup that opens or closes to come to rest.
  void Press(const std::string& path);

  std::string TextOf(const std::string& path) { return Do("node " + path)["text"]; }
  bool Shown(const std::string& path) { return Do("node " + path)["active"]; }
  bool Clickable(const std::string& path) { return Do("node " + path)["interactable"]; }
  bool AdShowing() { return Do("state")["ad"]; }
  Json Stored(const std::string& key) { return Do("get " + key)["value"]; }
  std::string Toast() const;

  static GameData& Player() { return GameData::Instance(); }
  static AdMediationStandIn& Ads();
  // How often the analytics event has been logged in this run.
  static int EventCount(std::string_view name);
};

}  // namespace plinkora::game
