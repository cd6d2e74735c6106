/*
 * Lets a developer flip two switches held in GameDataDev. Each press changes the live switch,
 * stores it and rewrites its label, while Show fills both labels from the live values.
 */
#include "game/board/shell/game_editor.h"

#include "game/board/player/game_data_dev.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

const char* SwitchText(bool on) { return on ? "enable" : "disable"; }

// The switch comes by reference, so the running game sees the change at once; the copy stored as 1
// or 0 is for reading back. Returns the new state for the label.
bool FlipAndStore(bool& on, std::string_view key) {
  on = !on;
  StoredSettings::Instance().SetInt(key, on ? 1 : 0);
  return on;
}

}  // namespace

void GameEditor::Show() {
  PopUpBase::Show();
  SetText("Change/Text", SwitchText(GameDataDev::Instance().IsDevelopmentMode));
  SetText("Clear/Text", SwitchText(GameDataDev::Instance().IsClearPlayerData));
}

void GameEditor::InitEventListener() {
  PopUpBase::InitEventListener();
  SetEventListener("Close", [this] { DoConfirm(); });
  SetEventListener("Change", [this] { DoChangeState(); });
  SetEventListener("Clear", [this] { DoChangeClearState(); });
}

void GameEditor::DoChangeState() {
  const bool on = FlipAndStore(GameDataDev::Instance().IsDevelopmentMode, "developmentMode");
  SetText("Change/Text", SwitchText(on));
}

void GameEditor::DoChangeClearState() {
  const bool on = FlipAndStore(GameDataDev::Instance().IsClearPlayerData, "clearPlayerData");
  SetText("Clear/Text", on ? "clear data" : "no clear");
}

}  // namespace plinkora::game
