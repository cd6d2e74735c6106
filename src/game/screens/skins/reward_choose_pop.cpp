/*
 * Lets the player mark three themes, stores the choice and passes on to the skin panel. The marks
 * live in `selectGame`, which clicks change and which the buttons' two looks must mirror.
 * InitPanel shrinks the buttons to nothing, and the ShowAllGame routine then grows them in, so the
 * routine has to start after it.
 */
#include "game/screens/skins/reward_choose_pop.h"

#include <algorithm>

#include "game/board/player/game_data.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/yielders.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/skins/skin_message.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr size_t kThemesToChoose = 3;
constexpr int kRowLength = 3;
constexpr float kThemeSeconds = 0.15f;
constexpr float kSubmitSeconds = 0.1f;
constexpr float kPauseSeconds = 0.05f;
constexpr float kNextThemeSeconds = 0.03f;

}  // namespace

void RewardChoosePop::InitEventListener() {
  SetEventListener("Submit", [this] { Submit(); });
  for (int i = 0; i < kThemeCount; ++i) {
    SetEventListener(ThemeButton(i).Get<Button>(), [this, i] { ClickGame(i); });
  }
}

void RewardChoosePop::Show() {
  PopUpBase::Show();
  InitPanel();
  StartRoutine(ShowAllGame());
  if (const Handle<MainPop> main = FindMainPanel()) main->SetFaceGuide(false);
}

Node& RewardChoosePop::ThemeButton(int index) const {
  return node().At("AllGames/" + std::to_string(index));
}

void RewardChoosePop::InitPanel() {
  for (int i = 0; i < kThemeCount; ++i) {
    Node& button = ThemeButton(i);
    // Marks are read back from `selectGame`, so those left from an earlier showing appear again.
    SetGameSelected(button, std::ranges::count(selectGame, ThemeId(i)) > 0);
    button.SetLocalScale(0.f);
  }
  node().At("Submit").SetLocalScale(0.f);
}

void RewardChoosePop::SetGameSelected(const Node& button, bool selected) {
  button.At("Choose").SetActive(selected);
  button.At("UnChoose").SetActive(!selected);
}

void RewardChoosePop::ClickGame(int index) {
  const int theme = ThemeId(index);
  const auto marked = std::ranges::find(selectGame, theme);
  // A second click takes the mark off. With three themes marked, a click on a fourth does nothing
  // until one is unmarked.
  if (marked != selectGame.end()) {
    selectGame.erase(marked);
    SetGameSelected(ThemeButton(index), false);
  } else if (selectGame.size() < kThemesToChoose) {
    selectGame.push_back(theme);
    SetGameSelected(ThemeButton(index), true);
  }
}

void RewardChoosePop::Submit() {
  if (selectGame.size() < kThemesToChoose) {
    TipCtr::Instance().DoGameTip("please select 3 games");
    return;
  }
  for (const int theme : selectGame) LoggerCtr::LogEvent("skin_choose_" + std::to_string(theme));
  // Stored before SkinPop opens, because that panel builds its tabs from the stored choice.
  GameData::Instance().SetSelectGame(selectGame);
  HidePanel();
  UICtr::Instance().Show(GamePanel::SkinPop);
}

// The themes pop up row by row, each a moment after its left neighbour.
Task<> RewardChoosePop::ShowAllGame() {
  auto start = Yielders::Pause(kPauseSeconds);
  co_await start;
  for (int i = 0; i < kThemeCount; ++i) {
    Tween::Scale(ThemeButton(i), 1.f, kThemeSeconds);
    // The last theme of a row is followed by no pause, so the next row starts along with it: theme
    // 3 with theme 2, and theme 6 with theme 5.
    if (i % kRowLength == kRowLength - 1) continue;
    auto next = Yielders::Pause(kNextThemeSeconds);
    co_await next;
  }
  auto end = Yielders::Pause(kPauseSeconds);
  co_await end;
  Tween::Scale(node().At("Submit"), 1.f, kSubmitSeconds).Ease(Easing::OutBack);
}

}  // namespace plinkora::game
