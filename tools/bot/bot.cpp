/*
 * Plays the game by pressing, dragging and tapping at window positions, one move at a time.
 * PlayGames repeats PlayMove, which pauses, waits for the board, picks a skill, a preview or a
 * shot, and then audits the result. WaitForBoard is where the time passes: it steps the host while
 * an ad, a popup or a running shot keeps the board busy, and answers the first two on the way. The
 * scores it records when a result popup appears tell PlayGames when to stop. All choices draw from
 * one generator, so the order of the draws is part of what a seed means.
 */
#include "bot/bot.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bot/audit.h"
#include "bot/forecast.h"
#include "bot/pointer.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/rules/rearrange.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/ads/ad_pop_up.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace plinkora::bot {
namespace {

using namespace game;

// No single wait of a sound game comes near this.
constexpr double kPatienceSeconds = 180.0;
// Long enough for a popup's buttons to stop moving.
constexpr double kReadingSeconds = 0.8;
// One move in a hundred among those that use no skill and do not show the next cube yet.
constexpr double kPreviewChance = 0.01;

double Now() { return Clock::Instance().realTime(); }

Node& BoardNode(std::string_view path) { return NumberBoardPop::Registered().node().At(path); }

Vec2 ColumnCenter(int column) { return CenterOf(BoardNode(fmt::format("TouchArea/{}", column))); }

// The kinds count from 1 and the names from 0: kind 1 gives Compose and so the path ending in
// ComposeNode/Compose. A kind outside the list makes at() throw.
Node& SkillButton(SkillKind skill) {
  constexpr std::array kNames{"Compose", "Refresh", "Hammer"};
  const char* name = kNames.at(static_cast<size_t>(skill) - 1);
  return BoardNode(fmt::format("Board/BottomBoard/AllSkill/{0}Node/{0}", name));
}

// All that are open but the main screen and the board.
std::vector<const PopUpBase*> OpenPopups() {
  std::vector<const PopUpBase*> open;
  // This relies on the popups standing in the enumeration from RulePop up to, but not including,
  // Null.
  for (int id = static_cast<int>(GamePanel::RulePop); id < static_cast<int>(GamePanel::Null);
       ++id) {
    const Handle<PopUpBase> popup = UICtr::Instance().GetPanelBase(static_cast<GamePanel>(id));
    // A popup may have no panel yet or a hidden one. The pointers are used within one
    // AttendToPopups call and are not kept; visits go by name.
    if (popup && popup->node().activeSelf()) open.push_back(popup.get());
  }
  return open;
}

}  // namespace

void Bot::PlayGames(int count) {
  WaitForBoard();
  // Counted from the games already finished, so a second call plays that many more: with 2 scores
  // and a count of 3 it stops at 5.
  const size_t goal = tally_.scores.size() + static_cast<size_t>(count);
  while (tally_.scores.size() < goal) PlayMove();
}

void Bot::PlayMove() {
  // Something may open during the pause, so the board is waited for again afterwards.
  host_.Wait(habits_.thinkSeconds);
  WaitForBoard();
  const NumberCtr& rules = NumberCtr::Instance();
  // Chance draws a number only when the test before it holds, so changing the order of these tests
  // changes every later choice of a seed.
  if (rules.IsShowWarning && Chance(habits_.skillChance)) {
    TrySkill(kSkillKinds.at(random_.Next() % kSkillKinds.size()));
  } else if (!rules.IsShowNextCube && Chance(kPreviewChance)) {
    TryPreview();
  } else {
    Shoot(ChooseColumn());
  }
  AuditRestingBoard();
}

int Bot::ChooseColumn() {
  const NumberCtr& rules = NumberCtr::Instance();
  // The column is drawn even if it goes unused, but the chance of a careless shot only when that
  // column has room.
  const int any = random_.Range(0, rules.CubeData.columns());
  const bool hasRoom = rules.CubeData.ActiveCount(any) < rules.CubeData.rows();
  if (hasRoom && Chance(habits_.carelessChance)) return any;
  return BestColumn(rules.CubeData, rules.ShootCubeData);
}

void Bot::Shoot(int column) {
  const NumberCtr& rules = NumberCtr::Instance();
  std::optional<Board> expected;
  if (rules.CubeData.ActiveCount(column) < rules.CubeData.rows()) {
    // The forecast is made before the pointer acts, because the shot changes the live board. A
    // shot into a full column has none, and its outcome is not compared.
    expected = AfterShot(rules.CubeData, rules.ShootCubeData, column);
  }

  // The press lands on a random column and is dragged to the wanted one, so the shot must follow
  // the release and not the press.
  host_.Press(ColumnCenter(random_.Range(0, rules.CubeData.columns())));
  host_.MovePointer(ColumnCenter(column));
  host_.Release(ColumnCenter(column));
  // The release has to lock input at once. Without this check a missed shot would look like a
  // board already at rest.
  if (!TouchCtr::Instance().IsShot)
    throw std::runtime_error("a release over a column did not shoot");
  ++tally_.shots;
  WaitForBoard();

  if (expected) AuditOutcome(*expected);
  AuditSavedGame();
}

// A skill that is cooling down only shows a toast, and one without a charge offers a video.
void Bot::TrySkill(SkillKind skill) {
  const bool used = StartSkill(skill);
  WaitForBoard();
  // Only a skill that was used is followed by a check of the saved game.
  if (used) AuditSavedGame();
}

bool Bot::StartSkill(SkillKind skill) {
  host_.Tap(CenterOf(SkillButton(skill)));
  const TouchCtr& touch = TouchCtr::Instance();
  // The flags are read right after the tap; with none set, the skill was refused.
  if (!touch.IsWild() && !touch.IsRefresh() && !touch.IsHammer()) return false;
  const std::vector<CubePos> cubes = OccupiedCells(NumberCtr::Instance().CubeData);
  if (cubes.empty()) throw std::runtime_error("a skill was armed over an empty board");
  const auto [x, y] = cubes[random_.Next() % cubes.size()];
  host_.Tap(CenterOf(NumberBoardPop::Registered().GetCube(x, y).node()));
  // PrintPacing adds these uses to the charges that are left to find how many were won.
  ++tally_.skills[skill];
  return true;
}

void Bot::TryPreview() {
  // Whatever this tap opens is answered in WaitForBoard like any other popup.
  host_.Tap(CenterOf(BoardNode("Board/BottomBoard/NextADNode/BG")));
  WaitForBoard();
}

void Bot::WaitForBoard() {
  const double deadline = Now() + kPatienceSeconds;
  // The order matters: while an ad is showing, the popups are neither noticed nor answered. Both
  // calls also act, so they run at least once even when the board is already at rest.
  while (AttendToAd() || AttendToPopups() || TouchCtr::Instance().IsShot) {
    if (Now() > deadline) {
      std::string open;
      for (const auto& [name, visit] : visits_) open += " " + name;
      throw std::runtime_error("the board never came to rest; open popups:" + open);
    }
    host_.Step();
  }
  // Checked once the board rests, so an exception that the engine only logged still ends the run.
  if (Log::Instance().exceptionCount() > 0)
    throw std::runtime_error("the engine caught an exception");
}

bool Bot::AttendToAd() {
  const Node* ad = World::Instance().Find("Ad");
  // Keeping the previous state lets the ad be counted once, in the step in which it appears.
  const bool wasShowing = std::exchange(adShowing_, ad && ad->activeSelf());
  if (!adShowing_) return false;
  if (!wasShowing) ++(IVCtr::Instance().IsPlayFull ? tally_.interstitials : tally_.videos);
  // Tried at every step, since the button may be missing or out of reach at first.
  TryTap(ad->Find("Close"));
  return true;
}

bool Bot::AttendToPopups() {
  const std::vector<const PopUpBase*> open = OpenPopups();
  // The next reward's popup opens in the frame in which the last one's closes.
  std::map<std::string, Visit> current;
  for (const PopUpBase* popup : open) {
    // A closing popup still keeps the board busy but loses its visit, so if it opens again it
    // counts as new and gets a fresh decision.
    if (!popup->closing()) current.emplace(popup->PopName(), Notice(*popup));
  }
  // Popups that are gone drop out here. This must come before the answers, which change the stored
  // visits.
  visits_ = std::move(current);
  for (const PopUpBase* popup : open) {
    const auto visit = visits_.find(std::string(popup->PopName()));
    if (visit != visits_.end()) Answer(*popup, visit->second);
  }
  return !open.empty();
}

Bot::Visit& Bot::Notice(const PopUpBase& popup) {
  const auto [visit, isNew] = visits_.try_emplace(std::string(popup.PopName()));
  if (isNew) {
    // Whether to take a video is decided once per opening, not at each step; otherwise a long wait
    // would almost surely end in a yes.
    visit->second = {.openedAt = Now(), .wantsVideo = Chance(habits_.videoChance)};
    ++tally_.popups[visit->first];
    // One score for each opening of the result popup; PlayGames counts these.
    if (popup.PopType() == GamePanel::ResultPop)
      tally_.scores.push_back(ScoreCtr::Instance().Score);
  }
  return visit->second;
}

// A video is asked for once; a popup that still stands after that is declined.
void Bot::Answer(const PopUpBase& popup, Visit& visit) {
  if (Now() < visit.openedAt + kReadingSeconds) return;
  const auto* offer = dynamic_cast<const ADPopUp*>(&popup);
  if (offer == nullptr) {
    // The skins' screen is left by its back arrow.
    if (!TryTap(popup.node().Find("Close"))) TryTap(popup.node().Find("TopBG/Back"));
  } else if (visit.wantsVideo && offer->ADBtn->node().activeInHierarchy()) {
    // The wish is dropped only when the tap went through, so a button that is still covered is
    // tried again at the next step.
    visit.wantsVideo = !TryTap(&offer->ADBtn->node());
  } else if (!TryTap(offer->NoThanks)) {
    // Some offers are declined by their Close button.
    TryTap(popup.node().Find("Close"));
  }
}

// False for a missing node as well as for one out of reach, so callers can go on to another
// button.
bool Bot::TryTap(const Node* node) {
  if (node == nullptr || !CanTap(*node)) return false;
  host_.Tap(CenterOf(*node));
  return true;
}

}  // namespace plinkora::bot
