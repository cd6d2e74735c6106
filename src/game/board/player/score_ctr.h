#pragma once

#include <cstdint>
#include <string_view>

namespace plinkora::game {

// The running game's score and the player's records.
class ScoreCtr {
 public:
  // The backend asset that mirrors the best score; the leaderboard ranks by it.
  static constexpr std::string_view kMaxScoreAsset = "2048_maxScore";

  static ScoreCtr& Instance();

  void Init();
  void AddScore(int64_t value);
  void ResetScore();
  void SetMaxCombo(int value);

  int64_t Score = 0;
  int64_t MaxScore = 0;
  int MaxCombo = 0;
  // The running game has reached or passed the best score.
  bool IsGetNewMaxScore = false;
};

}  // namespace plinkora::game
