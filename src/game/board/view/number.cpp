/*
 * Draws a single cube from its record in NumberCtr and plays its part in merges, rises, refreshes
 * and shots. The reel starts a step on each of its widgets, and a widget reads its record to see
 * whether it takes part. A mover flies, reports to the rules on arrival, and is then put back in
 * its own cell. PosX and PosY therefore have to be set before any step, since both the record and
 * the place of rest are found through them.
 */
#include "game/board/view/number.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/board/effects/combine_effect.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/view/cell_geometry.h"
#include "game/board/view/number_board_pop.h"
#include "platform/core/random.h"
#include "platform/io/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

// InvokeRepeating starts the pulse under this name and CancelInvoke stops it by the same one.
constexpr std::string_view kPulseStep = "RewardScaleEffect";
// A pulse takes 0.4 + 0.3 = 0.7 seconds, so the badge rests for a second before the next one
// starts.
constexpr float kPulseIntervalSeconds = 1.7f;
constexpr float kMaxFirstPulseSeconds = 1.3f;
constexpr float kPulseGrowSeconds = 0.4f;
constexpr float kPulseShrinkSeconds = 0.3f;
constexpr float kVanishSwell = 1.1f;
constexpr float kVanishLegSeconds = 0.05f;
constexpr Vec2 kSquash{1.1f, 0.9f};

// `scale` is the badge's size at rest, and `peakScale` the size at the top of a pulse.
struct BadgeStyle {
  std::string_view templatePath;
  float scale;
  float peakScale;
};

// In the order of Number::badges_.
constexpr std::array<BadgeStyle, 4> kBadgeStyles{{
    {"Objects/DollarReward", 1.f, 1.2f},
    {"Objects/CoinReward", 0.6f, 0.7f},
    {"Objects/SkillReward", 0.6f, 0.7f},
    {"Objects/FaceReward", 0.35f, 0.45f},
}};

// The index serves both kBadgeStyles and Number::badges_. The three skills share one badge, whose
// picture DrawPrize changes.
std::optional<size_t> BadgeIndex(CubeRewardKind kind) {
  switch (kind) {
    case CubeRewardKind::Cash:
      return 0;
    case CubeRewardKind::Coins:
      return 1;
    case CubeRewardKind::Wild:
    case CubeRewardKind::Refresh:
    case CubeRewardKind::Hammer:
      return 2;
    case CubeRewardKind::SkinPiece:
      return 3;
    default:
      return std::nullopt;
  }
}

// A picture that the package lacks leaves the one that the badge had.
void ShowSprite(Image& image, const std::string& path) {
  if (SpriteRef sprite = Resources::Instance().LoadSprite(path)) image.SetSprite(std::move(sprite));
}

void DrawPrize(Node& badge, const CubeMessage& record) {
  const int skin = record.RewardFace;
  if (record.RewardType == CubeRewardKind::SkinPiece) {
    // The folder is the skin's number rounded down to a hundred: skin 203 is loaded from
    // "Face/200/203".
    ShowSprite(badge.At<Image>("Icon"), fmt::format("Face/{}/{}", skin / 100 * 100, skin));
  } else if (record.RewardType >= CubeRewardKind::Wild) {
    // Both the comparison and the file name depend on the numeric order of CubeRewardKind, so
    // reordering it would change which picture is loaded. Kinds ordered before Wild keep the
    // picture of their template.
    ShowSprite(badge.Get<Image>(),
               fmt::format("Skill/{}", static_cast<int>(record.RewardType) - 1));
  }
}

// The columns and rows that a mover slides.
std::optional<CubePos> SlideOf(ComposeRole role) {
  switch (role) {
    // Rows are counted from the top, so up is -1. CellOffset turns the sign round for the screen.
    case ComposeRole::SlideUp:
      return CubePos{0, -1};
    case ComposeRole::SlideDown:
      return CubePos{0, 1};
    case ComposeRole::SlideRight:
      return CubePos{1, 0};
    case ComposeRole::SlideLeft:
      return CubePos{-1, 0};
    default:
      return std::nullopt;
  }
}

const BoardTimings& Timings() { return NumberCtr::Instance().timings(); }

}  // namespace

// May run twice, from a drawing method and then from Awake; it only looks the same parts up again.
void Number::FindParts() {
  valueText_ = &node().At<Text>("CubeValue");
  img_ = &node().Get<Image>();
}

void Number::InitPosition(int x, int y) {
  PosX = x;
  PosY = y;
}

// Gives a copy, so a step that holds it is not affected when the rules change the record. The
// position matters only to a board cell.
CubeMessage Number::GetCubeData() const {
  const NumberCtr& rules = NumberCtr::Instance();
  switch (cubeState_) {
    case CubeState::Cell:
      return rules.CubeData.At(PosX, PosY);
    case CubeState::Shoot:
      return rules.ShootCubeData;
    case CubeState::Next:
      return rules.NextCubeData;
  }
  return {};
}

void Number::UpdateCube() {
  const CubeMessage record = GetCubeData();
  // Has to come first, because it finds the parts when Awake has not run yet, and the next line
  // uses valueText_.
  UpdateCubeSkin();
  valueText_->node().SetActive(!record.IsWildCube);
  DrawFace(record);
}

void Number::UpdateCube(const CubeMessage& record) {
  // A widget that has been hidden from the start has not woken yet.
  if (valueText_ == nullptr) FindParts();
  img_->SetSprite(NumberCtr::Instance().SkinOfLevel(record.ValueLevel));
  DrawFace(record);
}

void Number::UpdateCubeSkin() {
  if (valueText_ == nullptr) FindParts();
  const CubeMessage record = GetCubeData();
  img_->SetSprite(record.IsWildCube ? Resources::Instance().LoadSprite("chess/x")
                                    : NumberCtr::Instance().SkinOfLevel(record.ValueLevel));
}

void Number::DrawFace(const CubeMessage& record) {
  valueText_->SetText(record.Value);
  UpdateReward(record);
  // The shoot and next widgets keep whatever scale they have.
  if (cubeState_ == CubeState::Cell) node().SetLocalScale(1.f);
  node().SetActive(record.IsActive);
}

// The old pulse and badges are cleared before anything else, so redrawing a cube that has lost its
// reward, or is hidden, leaves neither behind.
void Number::UpdateReward(const CubeMessage& record) {
  CancelInvoke(kPulseStep);
  HideAllReward();
  if (!record.HasReward() || !record.IsActive) return;
  effectType_ = record.RewardType;
  if (const auto index = BadgeIndex(effectType_)) DrawPrize(ShowBadge(*index), record);
  // Each badge starts at a moment of its own, so that they do not pulse together.
  InvokeRepeating(kPulseStep, Random::Instance().Range(0.f, kMaxFirstPulseSeconds),
                  kPulseIntervalSeconds, [this] { RewardScaleEffect(); });
}

Node& Number::ShowBadge(size_t index) {
  Badge& badge = badges_.at(index);
  const BadgeStyle& style = kBadgeStyles.at(index);
  if (badge.node == nullptr) {
    badge.node = &Resources::Instance().Instantiate(style.templatePath, &node());
    badge.restPosition = badge.node->localPosition();
  }
  // A pulse still running would go on changing the scale that is set below. The position is
  // restored too, since a badge can have been moved from its place.
  Tween::KillAll(*badge.node);
  badge.node->SetLocalPosition(badge.restPosition);
  badge.node->SetLocalScale(style.scale);
  badge.node->SetActive(true);
  return *badge.node;
}

void Number::HideAllReward() {
  for (const Badge& badge : badges_) {
    if (badge.node) badge.node->SetActive(false);
  }
}

void Number::RewardScaleEffect() {
  const auto index = BadgeIndex(effectType_);
  Node* badge = index ? badges_.at(*index).node : nullptr;
  if (badge == nullptr) return;
  const BadgeStyle& style = kBadgeStyles.at(*index);
  // The inner tween runs later, but `style` refers to an entry of the constant table and so stays
  // valid.
  Tween::Scale(*badge, style.peakScale, kPulseGrowSeconds).OnComplete(*this, [badge, &style] {
    Tween::Scale(*badge, style.scale, kPulseShrinkSeconds);
  });
}

// At most one badge is active, as UpdateReward hides them all before it shows one.
Node* Number::GetRewardEffectTransform() const {
  const auto shown = std::ranges::find_if(
      badges_, [](const Badge& badge) { return badge.node && badge.node->activeSelf(); });
  return shown == badges_.end() ? nullptr : shown->node;
}

// The distance is counted from where the node is now. Fly(0, -2, ...) moves it up by two cell
// sides.
void Number::Fly(int columns, int rows, float seconds, Action onArrival) {
  Tween::LocalMove(node(), CellOffset(columns, rows), seconds)
      .Relative()
      .OnComplete(*this, std::move(onArrival));
}

// Widgets are children of their reel, so the local x is 0 in every column and only the row
// matters. Row 3 lies at height 0.
void Number::ReturnToRest() { node().SetLocalPosition({0.f, RowY(PosY)}); }

void Number::DoComposeCube() {
  const CubeMessage record = GetCubeData();
  if (const auto slide = SlideOf(record.ComposeValue)) {
    Fly(slide->x, slide->y, Timings().ComposeMoveTime, [this] { ComposeEnd(); });
  } else if (record.ComposeValue == ComposeRole::Target && record.ComposeLevel > 0) {
    // The target waits exactly as long as the movers fly, so it does not flash before they are due
    // to arrive.
    Invoke("DoSpecialCompose", Timings().ComposeMoveTime, [this] { DoSpecialCompose(); });
  }
}

// A mover reports with false and the merge's target with true. The widget is hidden here, for its
// cube has gone into the target.
void Number::ComposeEnd() {
  NumberCtr::Instance().ComposeCubeData(PosX, PosY, false);
  // The rest of a flash from the last step would play over the next cube to arrive in this cell.
  node().At<CombineEffect>("Effect").HideEffect();
  node().SetActive(false);
  ReturnToRest();
}

void Number::DoSpecialCompose() {
  NumberCtr::Instance().ComposeCubeData(PosX, PosY, true);
  ComposeChangeCube();
}

// The old face stays up during the flash; SpecialComposeEnd draws the merged record after
// ComposeEffectTime.
void Number::ComposeChangeCube() {
  node().At<CombineEffect>("Effect").ShowComposeEffect();
  SoundCtr::Instance().PlaySound("compose");
  Invoke("SpecialComposeEnd", Timings().ComposeEffectTime, [this] { SpecialComposeEnd(); });
}

void Number::DoMoveCube() {
  const int rows = GetCubeData().MoveValue;
  if (rows <= 0) return;
  // The time grows with the distance, so all cubes rise at one speed: three rows take three times
  // CubeMoveTime.
  Fly(0, -rows, Timings().CubeMoveTime * static_cast<float>(rows), [this, rows] { MoveEnd(rows); });
}

void Number::MoveEnd(int moveValue) {
  NumberCtr::Instance().MoveCubeData(PosX, PosY, moveValue);
  // The flash is a child of this node, so it has to change hands before the node is hidden below.
  NumberBoardPop::Registered().ChangeCubeComposeEffect(PosX, PosY, moveValue);
  ReturnToRest();
  node().SetActive(false);
}

void Number::MoveCubeToRefresh() {
  const CubeMessage record = GetCubeData();
  if (!record.IsChange) return;
  // A cube that keeps its cell has nothing to fly but still reports, so every marked cell reaches
  // DoRefreshCube.
  if (record.ChangePosX == PosX && record.ChangePosY == PosY) {
    NumberCtr::Instance().DoRefreshCube(PosX, PosY);
    return;
  }
  // A cube going from column 1, row 4 to column 3, row 2 flies by (2, -2).
  Fly(record.ChangePosX - PosX, record.ChangePosY - PosY, Timings().RefreshMoveTime,
      [this] { MoveCubeRefreshEnd(PosX, PosY); });
}

void Number::MoveCubeRefreshEnd(int x, int y) {
  NumberCtr::Instance().DoRefreshCube(x, y);
  ReturnToRest();
}

void Number::ShowDestroyEffect() {
  Tween::Scale(node(), kVanishSwell, kVanishLegSeconds).OnComplete(*this, [this] {
    Tween::Scale(node(), 0.f, kVanishLegSeconds).OnComplete(*this, [this] {
      // Restored by hand because DrawFace does it for board cells alone. UpdateCube then reads the
      // record as it is after the 0.1 seconds: an inactive one keeps the widget hidden, an active
      // one brings it back.
      node().SetLocalScale(1.f);
      UpdateCube();
    });
  });
}

void Number::ShowShootScaleEffect() {
  Tween::Scale(node(), kSquash, Timings().ScaleEffectTime)
      .Ease(Easing::OutBack)
      .OnComplete(*this, [this] {
        node().SetLocalScale(1.f);
        // The shot lands only when the squash is over, so ScaleEffectTime delays all that follows
        // from it.
        NumberBoardPop::Registered().ShootEnd();
      });
}

// The order of the child nodes decides each widget's row. All start hidden until a draw finds an
// active record.
void NumberReel::InitCubes(int index) {
  reelId_ = index;
  allCube_.clear();
  for (int row = 0; row < node().childCount(); ++row) {
    Number& cube = node().Child(row).Get<Number>();
    cube.InitPosition(reelId_, row);
    cube.SetState(CubeState::Cell);
    cube.node().SetActive(false);
    allCube_.push_back(&cube);
  }
}

// Asks the rules rather than counting visible widgets, which are hidden and shown in the course of
// animations.
int NumberReel::GetActiveCubeCount() const {
  return NumberCtr::Instance().GetReelActiveCubeCount(reelId_);
}

Number& NumberReel::GetCube(int row) const {
  // With seven cubes, row 7 gives row 6. A negative row or an empty reel becomes a huge index, on
  // which at() throws.
  return *allCube_.at(static_cast<size_t>(std::min(row, static_cast<int>(allCube_.size()) - 1)));
}

// The parameter's type also selects the UpdateCube without arguments from its two overloads.
void NumberReel::ForEachCube(void (Number::*call)()) const {
  for (Number* cube : allCube_) (cube->*call)();
}

}  // namespace plinkora::game
