/*
 * Prepares the board as it wakes, chooses between resuming a saved game and beginning a new one,
 * and writes and reads that saved game. Awake reads the running flag that StartGame later tests,
 * so it has to come first. SaveLocalData gathers the board, the two cubes in hand, the limits and
 * the score from this class, GameData and ScoreCtr, and Resume hands the same values back to them.
 * Saving also sets the running flag and ends the hold on the store.
 */
#include "game/board/rules/number_ctr.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/local_cube_message.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kRunningKey = "isStartShoot";
constexpr std::string_view kDamagedGameKey = "localData_2048.damaged";
constexpr int kHighestShotLevel = 10;

// What a game that is marked as running falls back on when nothing was saved for it.
LocalCubeMessage EmptySavedGame() {
  const GameConfig& config = GameConfig::Instance();
  return {.WildLimit = config.WildLimitBase,
          .RefreshLimit = config.RefreshLimitBase,
          .HammerLimit = config.HammerLimitBase};
}

}  // namespace

void NumberCtr::Awake() {
  EngineOwned<Handle<NumberCtr>>() = *this;
  panel_ = node().GetComponent<NumberBoardPop>();
  StoredSettings& settings = StoredSettings::Instance();
  // Only 1 marks a game as running; any other number is a game that has ended. A flag that is
  // missing or holds no int is damage, which must not throw away a game under way, so it goes by
  // whether one is saved; that is checked as it loads.
  const bool saved = settings.HasKey(keys::kSavedGame);
  isStartShoot_ = settings.GetInt(kRunningKey, saved ? 1 : 0) == 1;
  const int record = settings.GetInt(keys::kMaxValueRecord);
  MaxValueRecord = record >= 0 && record <= kMaxCubeLevel ? record : 0;
  // A damaged record counts as none, and is stored so rather than left beside the one in play.
  if (MaxValueRecord != record) settings.SetInt(keys::kMaxValueRecord, MaxValueRecord);
  InitCubeSkin();
}

void NumberCtr::Start() { gameSpeed_ = StoredSettings::Instance().GetInt(keys::kGameSpeed); }

void NumberCtr::InitCubeSkin() {
  for (int level = 1; level <= CubeSkinCount; ++level) {
    CubeBackDic[level] = Resources::Instance().LoadSprite(fmt::format("chess/{}", level));
  }
}

// Level 0 takes skin 1 and level 25 takes skin 18. InitCubeSkin must have run before, as at()
// throws on a missing key.
const SpriteRef& NumberCtr::SkinOfLevel(int level) const {
  return CubeBackDic.at(std::clamp(level, 1, CubeSkinCount));
}

void NumberCtr::SetSingleSpeed() { gameSpeed_ = 0; }

void NumberCtr::SetDoubleSpeed() { gameSpeed_ = kFastSpeed; }

// Any speed other than kFastSpeed plays at the normal pace. InvokeStep asks each time it
// schedules, so a change takes hold at the next step.
const BoardTimings& NumberCtr::timings() const {
  return gameSpeed_ == kFastSpeed ? kFastTimings : kNormalTimings;
}

void NumberCtr::StartGame() {
  // LoadLocalData resumes nothing when the text cannot be read, so the new game does not start
  // from a half-loaded one.
  if (isStartShoot_ && LoadLocalData()) {
    panel_->UpdateNextCubeState();
    CheckShowWarning();
  } else {
    BeginFirstGame();
  }
  // This follows both branches because each sets the flag itself. After 9 lifetime shots the next
  // cube is shown whatever was saved; from 10 on the flag stays as the branch left it.
  if (GameData::Instance().ShootTimes.Value < nextOriTime) SetNextCubeShow(true);

  panel_->UpdateSkillIcon();
  panel_->InitCubes();
  panel_->InitShootCubes();
  panel_->UpdateAllCubes();
  panel_->UpdateScore();
  panel_->UpdateSkillValue();
}

void NumberCtr::BeginFirstGame() {
  GameData::Instance().SetOriginalPlaerSkillLimit();
  // The flag drops to 0 here and returns to 1 in SaveLocalData, at the end of InitGameState, so
  // the board and the cubes must be filled in between.
  SetStartShootState(false);
  ScoreCtr::Instance().ResetScore();
  InitCubes();
  InitShootCubes();
  InitGameState(false);
}

void NumberCtr::InitCubes() {
  CubeData = Board(GameConfig::Instance().MaxReel, GameConfig::Instance().MaxReelCube);
}

void NumberCtr::InitShootCubes() {
  ShootCubeData = CubeMessage::OfLevel(RewardCtr::Instance().GetNewCubeLevel());
  NextCubeData = CubeMessage::OfLevel(RewardCtr::Instance().GetNewCubeLevel());
}

void NumberCtr::InitGameState(bool next) {
  SetNextCubeShow(next);
  panel_->HideAllCubeLight();
  MaxNumberLevel = GameConfig::Instance().OriNumberLevel;
  SwitchWarningOff();
  // One revive for each game: PlayAgain sets this to false when it is used.
  canRevive_ = true;
  SaveLocalData();
}

void NumberCtr::SetNextCubeShow(bool state) {
  IsShowNextCube = state;
  panel_->UpdateNextCubeState();
}

void NumberCtr::SetStartShootState(bool state) {
  isStartShoot_ = state;
  StoredSettings::Instance().SetInt(kRunningKey, state ? 1 : 0);
}

void NumberCtr::HoldStoreForMove() {
  // storeHeld_ keeps Hold and Release in pairs: a second call before the save adds no second hold,
  // and SaveLocalData releases just one.
  if (!std::exchange(storeHeld_, true)) StoredSettings::Instance().Hold();
}

void NumberCtr::SaveLocalData() {
  const GameData& player = GameData::Instance();
  const LocalCubeMessage game{.AllCubes = CubeData,
                              .ShootCube = ShootCubeData,
                              .NextCube = NextCubeData,
                              .IsLockNext = IsShowNextCube,
                              .CanRevive = canRevive_,
                              .WildLimit = player.WildSkillLimit,
                              .RefreshLimit = player.RefreshSkillLimit,
                              .HammerLimit = player.HammerSkillLimit,
                              .Score = ScoreCtr::Instance().Score,
                              .MaxNumberLevel = MaxNumberLevel};
  StoredSettings& store = StoredSettings::Instance();
  store.SetString(keys::kSavedGame, WriteSavedGame(game));
  SetStartShootState(true);
  // The release follows both writes, so the board and the running flag fall inside the hold. A
  // save outside a move finds storeHeld_ false and releases nothing.
  if (std::exchange(storeHeld_, false)) store.Release();
}

// False when the saved game cannot be read. The new game is about to overwrite it, so the text is
// set aside for whoever wants to find out what went wrong.
bool NumberCtr::LoadLocalData() {
  StoredSettings& settings = StoredSettings::Instance();
  const GameConfig& config = GameConfig::Instance();
  const std::string text = settings.GetString(keys::kSavedGame);
  LocalCubeMessage saved = EmptySavedGame();
  try {
    // Empty text is not damage: the game goes on with the fallback limits, and Resume fills in a
    // board or cubes that are absent.
    if (!text.empty()) saved = ReadSavedGame(text, config.MaxReel, config.MaxReelCube);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("The saved game is damaged, so a new one begins: {}", error.what()));
    settings.SetString(kDamagedGameKey, text);
    return false;
  }
  Resume(saved);
  return true;
}

void NumberCtr::Resume(const LocalCubeMessage& saved) {
  IsShowNextCube = saved.IsLockNext;
  canRevive_ = saved.CanRevive;
  MaxNumberLevel = saved.MaxNumberLevel;
  GameData& player = GameData::Instance();
  player.WildSkillLimit = saved.WildLimit;
  player.RefreshSkillLimit = saved.RefreshLimit;
  player.HammerSkillLimit = saved.HammerLimit;
  ScoreCtr::Instance().Score = saved.Score;

  if (saved.AllCubes) {
    CubeData = *saved.AllCubes;
  } else {
    InitCubes();
  }
  // Both cubes are needed; if one is missing, the other is dropped and both are drawn anew.
  if (saved.ShootCube && saved.NextCube) {
    ShootCubeData = *saved.ShootCube;
    NextCubeData = *saved.NextCube;
  } else {
    InitShootCubes();
  }
}

std::vector<int> NumberCtr::GetTopNumberValues() const {
  std::vector<int> levels;
  for (int x = 0; x < CubeData.columns(); ++x) {
    const CubeMessage* facing = CubeData.FacingCube(x);
    // Columns that face with 3, nothing, 11 and 3 give {3, 3}: repeats stay, and level 10 is the
    // last one let in.
    if (facing && facing->ValueLevel <= kHighestShotLevel) levels.push_back(facing->ValueLevel);
  }
  return levels;
}

void NumberCtr::UpdateAllCubes() { panel_->UpdateAllCubes(); }

}  // namespace plinkora::game
