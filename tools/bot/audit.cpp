/*
 * Compares the board held by the rules with what the widgets show, what a touch can reach and what
 * the settings store, and throws at the first difference. The checks read the live singletons, so
 * they make sense only once a move and its animations have ended. AuditRestingBoard goes from the
 * rules to the widgets and then to input; AuditSavedGame and AuditOutcome stand apart, for callers
 * that know a game was saved or what a move should leave. Faults go through Require, which adds a
 * picture of the live board.
 */
#include "bot/audit.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bot/pointer.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/gravity.h"
#include "game/board/rules/local_cube_message.h"
#include "game/board/rules/merge.h"
#include "game/board/shell/utils.h"
#include "game/board/view/cell_geometry.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/text.h"

namespace plinkora::bot {
namespace {

using namespace game;

// Starts with a line break so that the picture stands below the message. Cells are six characters
// wide, row 0 comes first and an empty cell is a dot.
std::string Draw(const Board& board) {
  std::string picture;
  for (int y = 0; y < board.rows(); ++y) {
    picture += '\n';
    for (int x = 0; x < board.columns(); ++x) {
      picture += fmt::format("{:>6}", board.At(x, y).IsActive ? board.At(x, y).Value : ".");
    }
  }
  return picture;
}

// The picture shows the live board even when the fault concerns another one. A temporary string
// may be passed as the fault, as it lives until the call returns.
void Require(bool holds, std::string_view fault) {
  if (holds) return;
  throw std::runtime_error(fmt::format("{}{}", fault, Draw(NumberCtr::Instance().CubeData)));
}

void AuditSettled(const Board& board) {
  // The searches for rises and merges write marks into the board they are given, so they run on a
  // copy.
  Board probe = board;
  Require(MarkRises(probe) == 0, "a column has a gap");
  Require(MarkMerges(probe) == 0, "equal cubes touch");
  // The copy loses its move marks here, so a move mark still set in the real board makes the two
  // differ.
  for (CubeMessage& cell : probe.cells()) cell.ClearMoveMarks();
  Require(probe == board, "a cell has kept a mark");
  Require(std::ranges::none_of(
              board.cells(),
              [](const CubeMessage& cell) { return !cell.IsActive && cell.HasReward(); }),
          "an empty cell holds a prize");
}

// The label's text must be the record's value, but the label is shown only if the cube is not
// wild, and a reward effect exists exactly when the record has a reward.
void AuditWidget(const Number& widget, const CubeMessage& record) {
  const Node& node = widget.node();
  const Text& label = node.At<Text>("CubeValue");
  const bool drawn = label.text() == record.Value &&
                     label.node().activeSelf() != record.IsWildCube &&
                     (widget.GetRewardEffectTransform() != nullptr) == record.HasReward();
  // For an empty cell it is enough that the widget is hidden; its label and effect may be left
  // over from an earlier cube.
  Require(node.activeSelf() == record.IsActive && (drawn || !record.IsActive),
          node.Path() + " does not show its record");
}

void AuditWidgets(const NumberCtr& rules, const NumberBoardPop& window) {
  for (const CubeMessage& cell : rules.CubeData.cells()) {
    const Number& widget = window.GetCube(cell.PosX, cell.PosY);
    AuditWidget(widget, cell);
    // A widget's place is relative to its column, so x is 0 and only the row sets y. The position
    // may be off by less than 0.01, while the scale must be exactly 1.
    const Vec2 offset = widget.node().localPosition() - Vec2(0.f, RowY(cell.PosY));
    Require(offset.Length() < 0.01f && widget.node().localScale() == Vec2::Both(1.f),
            widget.node().Path() + " is not at rest");
  }
  // The cube to shoot and the next one are not in a cell of the board, so only their look is
  // compared, not their position.
  const Node& shooter = window.node().At("Board/BottomBoard");
  AuditWidget(shooter.At<Number>("CubeShootNode/Cube"), rules.ShootCubeData);
  AuditWidget(shooter.At<Number>("NextCubeNode/Cube"), rules.NextCubeData);
  Require(window.node().At<Text>("ScoreNode/Score").text() ==
              Utils::GetNumberByThousand(ScoreCtr::Instance().Score),
          "the score on show is stale");
}

void AuditInput(const NumberBoardPop& window) {
  const TouchCtr& touch = TouchCtr::Instance();
  Require(!touch.IsShot, "input is locked");
  Require(!touch.IsWild() && !touch.IsRefresh() && !touch.IsHammer(), "a skill is still armed");
  // CanTap also asks what lies in front, so a popup left over a column is found even though the
  // column itself is active.
  for (const Node* column : window.node().At("TouchArea").ListChildren()) {
    Require(CanTap(*column), "something covers column " + column->name());
  }
  // The hammer's button stands for the whole row of skills.
  Require(CanTap(window.node().At("Board/BottomBoard/AllSkill/HammerNode/Hammer")),
          "something covers the skills");
}

}  // namespace

void AuditRestingBoard() {
  const NumberCtr& rules = NumberCtr::Instance();
  // The rules come first, so the widgets are compared with a board already found to be settled.
  AuditSettled(rules.CubeData);
  AuditWidgets(rules, NumberBoardPop::Registered());
  AuditInput(NumberBoardPop::Registered());
}

void AuditSavedGame() {
  const NumberCtr& rules = NumberCtr::Instance();
  const GameData& player = GameData::Instance();
  const std::string text = StoredSettings::Instance().GetString(keys::kSavedGame);
  // Read with the live board's size, so that the cells can be compared one to one.
  const LocalCubeMessage saved =
      ReadSavedGame(text, rules.CubeData.columns(), rules.CubeData.rows());
  Require(rules.isStartShoot(), "the game is not marked as running");
  // Reading the text and writing it again must give the same text; otherwise the save holds
  // something that does not survive loading.
  Require(WriteSavedGame(saved) == text, "the saved game is not at rest");
  Require(saved.AllCubes == rules.CubeData, "another board is saved");
  Require(saved.ShootCube == rules.ShootCubeData && saved.NextCube == rules.NextCubeData,
          "other cubes to shoot are saved");
  Require(saved.Score == ScoreCtr::Instance().Score && saved.MaxNumberLevel == rules.MaxNumberLevel,
          "other progress is saved");
  Require(saved.WildLimit == player.WildSkillLimit &&
              saved.RefreshLimit == player.RefreshSkillLimit &&
              saved.HammerLimit == player.HammerSkillLimit,
          "other cool-downs are saved");
  // What the move spent and reached is stored with it.
  const StoredSettings& store = StoredSettings::Instance();
  // Charges are stored under each asset's own name, outside the saved game's text, so they are
  // compared separately.
  for (const LocalAssets* charges : {&player.Wild, &player.Refresh, &player.Hammer}) {
    Require(store.GetInt(charges->Name) == charges->Value, "other skill charges are stored");
  }
  Require(store.GetInt(keys::kMaxValueRecord) == rules.MaxValueRecord,
          "another best level is stored");
  // A hold that outlived its move would keep every later change from the disk.
  Require(!store.held(), "the store is still held for a move that has ended");
}

void AuditOutcome(const Board& expected) {
  // Only the values are compared, cell by cell, because the forecast knows nothing of new rewards.
  // The message ends just where Require adds the live board, so the expected picture and the
  // actual one follow each other.
  Require(std::ranges::equal(NumberCtr::Instance().CubeData.cells(), expected.cells(), {},
                             &CubeMessage::Value, &CubeMessage::Value),
          fmt::format("the move should have left{}\nbut it left", Draw(expected)));
}

}  // namespace plinkora::bot
