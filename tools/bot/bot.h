#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/board/player/skill_kind.h"
#include "platform/core/random.h"
#include "platform/host/headless_host.h"
#include "platform/scene/node.h"

namespace plinkora::game {
class PopUpBase;
}

namespace plinkora::bot {

// How the bot plays. Chances run from 0 to 1; the defaults stand for a casual player.
struct Habits {
  uint64_t seed = 1;
  // The pause before each move.
  double thinkSeconds = 1.0;
  // Of a shot at any column with room instead of the best one.
  double carelessChance = 0.25;
  // Of reaching for a skill, at each move while the board's warning is on.
  double skillChance = 0.15;
  // Of taking a video that a popup offers.
  double videoChance = 0.3;
};

// What the bot has done and met so far.
struct Tally {
  int shots = 0;
  int videos = 0;
  int interstitials = 0;
  std::map<game::SkillKind, int> skills;
  // How often each popup opened, by name.
  std::map<std::string, int> popups;
  // One for each finished game.
  std::vector<int64_t> scores;
};

// Plays the running game through real pointer events, and audits the board after every move. Its
// choices come from a generator of its own, so one pair of seeds always gives the same games.
// Whatever goes wrong, a game that hangs included, is thrown as std::runtime_error.
class Bot {
 public:
  Bot(HeadlessHost& host, Habits habits) : host_(host), habits_(habits), random_(habits.seed) {}

  // Sits out the loading screen, animations and ads, and answers every popup, until the board
  // waits for the player.
  void WaitForBoard();
  // One shot or skill, and all that follows from it.
  void PlayMove();
  // Arms the skill and uses it on a cube of the board, and leaves it acting. False when it could
  // not be armed: it is cooling down or has no charge. The board must hold a cube.
  bool StartSkill(game::SkillKind skill);
  void PlayGames(int count);

  const Tally& tally() const { return tally_; }

 private:
  // What the bot has made of an open popup.
  struct Visit {
    double openedAt = 0.0;
    bool wantsVideo = false;
  };

  bool Chance(double chance) { return random_.Unit() < chance; }
  int ChooseColumn();
  void Shoot(int column);
  void TrySkill(game::SkillKind skill);
  void TryPreview();

  bool AttendToAd();
  bool AttendToPopups();
  Visit& Notice(const game::PopUpBase& popup);
  void Answer(const game::PopUpBase& popup, Visit& visit);
  bool TryTap(const Node* node);

  HeadlessHost& host_;
  Habits habits_;
  Random random_;
  Tally tally_;
  std::map<std::string, Visit> visits_;
  bool adShowing_ = false;
};

}  // namespace plinkora::bot
