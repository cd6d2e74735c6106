#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/tables/io_ctr.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "platform/io/stored_settings.h"
#include "support/engine_test.h"

namespace plinkora::game {

// A new player's data on the built-in tables, with no scene to show it.
class PlayerTest : public test::EngineTest {
 protected:
  static constexpr int64_t kHour = 3'600'000;
  static constexpr int64_t kDay = 24 * kHour;

  void SetUp() override { Launch(); }

  // Starts the app anew on the same data, that many milliseconds after the first start. `tables`
  // take the place of their built-in namesakes.
  void Launch(int64_t later = 0, ControlData tables = {}) {
    StartEngine("{}", kStartUtcMillis + later);
    LangCtr::Instance().InitLanguege();
    GameCtr::InitServerDateData();
    tables.merge(IOCtr::BuiltInControlData());
    IOCtr::InitTavoroConfig(tables);
    ScoreCtr::Instance().Init();
    InKindCtr::Instance().Init();
  }

  static GameData& player() { return GameData::Instance(); }
  static StoredSettings& store() { return StoredSettings::Instance(); }
};

}  // namespace plinkora::game
