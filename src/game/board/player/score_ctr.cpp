/*
 * Keeps the running score and the two records: the best score is stored as decimal text, the best
 * combo as an integer. Init must load the records before any score is added, since AddScore
 * compares with MaxScore and would otherwise replace a stored record with a lower one. A score
 * that reaches the record is stored first and then mirrored to the backend.
 */
#include "game/board/player/score_ctr.h"

#include <algorithm>
#include <limits>
#include <string>

#include "backend/tavoro.h"
#include "game/board/player/local_assets.h"
#include "game/screens/registry/find_panel.h"
#include "platform/core/strings.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kMaxScoreKey = "maxScore";
constexpr std::string_view kMaxComboKey = "2048_maxCombo";
constexpr std::string_view kRatingShownKey = "2048_grade";
constexpr int64_t kRatingScore = 1500;

void AskForRatingOnce() {
  StoredSettings& store = StoredSettings::Instance();
  if (store.GetInt(kRatingShownKey) != 0) return;
  // Stored before the popup is looked for, so the one request is used up even when there is no
  // registry.
  store.SetInt(kRatingShownKey, 1);
  if (const auto registry = FindPopupRegistry()) registry->Show(GamePanel::GradePop);
}

// Raising by the difference makes up for any raise that was missed before.
void MirrorToBackend(int64_t maxScore) {
  backend::Tavoro& client = backend::Tavoro::Application();
  const std::string asset(ScoreCtr::kMaxScoreAsset);
  const int64_t balance = std::max<int64_t>(client.GetAsset(asset), 0);
  if (maxScore > balance) client.AddAsset(asset, maxScore - balance);
}

}  // namespace

ScoreCtr& ScoreCtr::Instance() { return EngineOwned<ScoreCtr>(); }

void ScoreCtr::Init() {
  StoredSettings& store = StoredSettings::Instance();
  const std::string stored = store.GetString(kMaxScoreKey);
  if (stored.empty()) store.SetString(kMaxScoreKey, "0");
  MaxScore = std::max<int64_t>(ParseNumber<int64_t>(stored).value_or(0), 0);
  MaxCombo = LoadStoredAmount(kMaxComboKey);
}

void ScoreCtr::AddScore(int64_t value) {
  // Caps the addition at the largest 64-bit value; counting a negative Score as 0 keeps this
  // subtraction from overflowing too.
  const int64_t room = std::numeric_limits<int64_t>::max() - std::max<int64_t>(Score, 0);
  const int64_t total = Score + std::min(value, room);
  // True only for the addition that crosses the threshold: 1400 plus 200 asks, 1600 plus 200 does
  // not.
  if (Score < kRatingScore && total >= kRatingScore) AskForRatingOnce();
  Score = total;
  if (Score < MaxScore) return;

  MaxScore = Score;
  IsGetNewMaxScore = true;
  StoredSettings::Instance().SetString(kMaxScoreKey, std::to_string(MaxScore));
  MirrorToBackend(MaxScore);
}

void ScoreCtr::ResetScore() {
  Score = 0;
  IsGetNewMaxScore = false;
}

void ScoreCtr::SetMaxCombo(int value) {
  if (value <= MaxCombo) return;
  MaxCombo = value;
  StoredSettings::Instance().SetInt(kMaxComboKey, MaxCombo);
}

}  // namespace plinkora::game
