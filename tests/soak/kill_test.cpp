#include <array>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start.h"
#include "bot/audit.h"
#include "bot/bot.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/rules/rearrange.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "play/play_test.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

using game::GameData;
using game::NumberCtr;
using game::SkillKind;

// 2026-06-15T12:00:00Z, as in the in-process tests.
constexpr int64_t kStartUtcMillis = 1'781'524'800'000;

// What a finished move left behind, as the game holds it.
struct Snapshot {
  static Snapshot Take() {
    const GameData& player = GameData::Instance();
    return {.saved = StoredSettings::Instance().GetString(game::keys::kSavedGame),
            .moves = player.ShootTimes.Value + player.SkillUseTimes.Value,
            .charges = {player.Wild.Value, player.Refresh.Value, player.Hammer.Value},
            .coin = player.Coin.Value,
            .dollar = player.Dollar.Value,
            .maxScore = game::ScoreCtr::Instance().MaxScore,
            .record = game::NumberCtr::Instance().MaxValueRecord};
  }

  Json ToJson() const {
    return {{"saved", saved},   {"moves", moves},       {"charges", charges}, {"coin", coin},
            {"dollar", dollar}, {"maxScore", maxScore}, {"record", record}};
  }

  static Snapshot FromJson(const Json& json) {
    return {json["saved"],  json["moves"],    json["charges"], json["coin"],
            json["dollar"], json["maxScore"], json["record"]};
  }

  int Charges(SkillKind skill) const { return charges.at(static_cast<size_t>(skill) - 1); }

  std::string saved;
  int moves = 0;
  // Of the wild cube, the rearrange and the hammer.
  std::array<int, 3> charges{};
  int coin = 0;
  int dollar = 0;
  int64_t maxScore = 0;
  int record = 0;
};

// How the bot's game tells the test what it has done, one line at a time.
using Speak = std::function<void(std::string)>;
// What the bot's game does once it has started.
using Script = std::function<void(HeadlessHost&, bot::Bot&, const Speak&)>;

// The game played by the bot in a process of its own, which says what each move left behind.
class BotProcess {
 public:
  BotProcess(const std::filesystem::path& dataDir, const std::filesystem::path& settings,
             bot::Habits habits, const Script& script) {
    int ends[2];
    if (pipe(ends) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) {
      close(ends[0]);
      Play(dataDir, settings, habits, script, ends[1]);
    }
    close(ends[1]);
    output_ = ends[0];
  }
  ~BotProcess() {
    Kill();
    close(output_);
  }
  BotProcess(const BotProcess&) = delete;
  BotProcess& operator=(const BotProcess&) = delete;

  // Empty at the end of the output, and for a line that the kill cut short: a long one is written
  // in more than one piece.
  std::string ReadLine() {
    std::string line;
    for (char next = 0; read(output_, &next, 1) == 1;) {
      if (next == '\n') return line;
      line += next;
    }
    return {};
  }

  void Kill() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    waitpid(std::exchange(id_, 0), nullptr, 0);
  }

 private:
  // Writes "started", then plays the script until it is killed.
  [[noreturn]] static void Play(const std::filesystem::path& dataDir,
                                const std::filesystem::path& settings, bot::Habits habits,
                                const Script& script, int out) {
    const auto say = [out](std::string line) { Say(out, std::move(line)); };
    try {
      HeadlessHost host(
          EngineOptions{.dataDir = dataDir, .settingsFiles = {settings}, .seed = habits.seed},
          kStartUtcMillis);
      app::Start(host.engine());
      say("started");
      bot::Bot bot(host, habits);
      script(host, bot, say);
    } catch (const std::exception& fault) {
      say(std::string("fault: ") + fault.what());
    }
    _exit(1);
  }

  static void Say(int out, std::string line) {
    line += '\n';
    if (write(out, line.data(), line.size()) < 0) _exit(1);
  }

  pid_t id_ = 0;
  int output_ = -1;
};

void SayWhatTheMoveLeft(const Speak& say) { say(DumpJson(Snapshot::Take().ToJson())); }

// Plays on until it is killed.
void PlayForever(HeadlessHost& /*host*/, bot::Bot& bot, const Speak& say) {
  for (;;) {
    bot.PlayMove();
    SayWhatTheMoveLeft(say);
  }
}

// Uses the skill and holds still `frames` frames into it, so that the kill finds it at that
// moment. The board must hold a cube, and the skill a charge and no cool-down.
Script IntoASkill(SkillKind skill, int frames) {
  return [=](HeadlessHost& host, bot::Bot& bot, const Speak& say) {
    bot.WaitForBoard();
    SayWhatTheMoveLeft(say);
    if (!bot.StartSkill(skill)) throw std::runtime_error("the skill could not be armed");
    for (int frame = 0; frame < frames; ++frame) host.Step();
    say("acting");
    for (;;) pause();
  };
}

// What may have been stored after the last report without a shot or a skill being counted:
// unlocking the preview of the next cube, and the shot of a wild cube that took a value.
bool StoredWithoutCounting(const std::string& now, const std::string& last) {
  if (now == last) return true;
  const Json before = Json::parse(last);
  const Json after = Json::parse(now);
  if (before["ShootCube"]["IsWildCube"] == true) return true;
  Json unlocked = before;
  unlocked["IsLockNext"] = true;
  return after == unlocked;
}

class KillTest : public test::PlayTest {
 protected:
  // Kills the bot's game after it has reported some moves; returns the last move it reported.
  std::optional<Snapshot> PlayAndKill(uint64_t seed, int movesBeforeKill) {
    BotProcess game(dataDir(), SettingsFile(),
                    {.seed = seed, .thinkSeconds = 0.0, .carelessChance = 0.5}, PlayForever);
    std::optional<Snapshot> last;
    EXPECT_EQ(game.ReadLine(), "started");
    for (int move = 0; move < movesBeforeKill; ++move) last = Parse(game.ReadLine());
    game.Kill();
    // What it said before it died still counts.
    for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine())
      last = Parse(line);
    return last;
  }

  // Kills the bot's game `frames` frames into the skill; returns what it reported before it.
  Snapshot UseSkillAndKill(uint64_t seed, SkillKind skill, int frames) {
    BotProcess game(dataDir(), SettingsFile(), {.seed = seed}, IntoASkill(skill, frames));
    EXPECT_EQ(game.ReadLine(), "started");
    Snapshot before = Parse(game.ReadLine());
    const std::string acting = game.ReadLine();
    if (acting != "acting") throw std::runtime_error("the bot's game said: " + acting);
    game.Kill();
    return before;
  }

  std::filesystem::path SettingsFile() {
    auto settings = scratchDir() / "kill-settings.json";
    EXPECT_TRUE(WriteFile(settings, PlayerSettings("campaign", "fill", kDeadBackend)));
    return settings;
  }

  static Snapshot Parse(const std::string& line) {
    if (!line.starts_with("{")) throw std::runtime_error("the bot's game said: " + line);
    return Snapshot::FromJson(Json::parse(line));
  }

  // The game comes back at the last finished move, or at the one that had finished as it died.
  void ExpectResumedAt(const Snapshot& last) {
    const Snapshot now = Snapshot::Take();
    if (now.moves > last.moves) ++finishedAsItDied_;
    const std::string context = fmt::format("before the kill {}, after it {}",
                                            DumpJson(last.ToJson()), DumpJson(now.ToJson()));
    EXPECT_TRUE(now.moves == last.moves || now.moves == last.moves + 1) << context;
    if (now.moves == last.moves) {
      EXPECT_TRUE(StoredWithoutCounting(now.saved, last.saved)) << context;
    }
    if (now.saved == last.saved) {
      // A prize of a move that the kill cut short goes with it: its cube is still on the board,
      // and the move made again pays it.
      EXPECT_EQ(now.coin, last.coin) << context;
      EXPECT_EQ(now.dollar, last.dollar) << context;
    }
    // The bot never spends coins, and records only grow.
    EXPECT_GE(now.coin, last.coin) << context;
    EXPECT_GE(now.dollar, last.dollar) << context;
    EXPECT_GE(now.maxScore, last.maxScore) << context;
    EXPECT_GE(now.record, last.record) << context;
    bot::AuditSavedGame();
    bot::AuditRestingBoard();
  }

  // A skill cut short is taken back whole, charge and all; one that had finished is stored whole.
  void ExpectSkillWholeOrUndone(const Snapshot& before, SkillKind skill) {
    const Snapshot now = Snapshot::Take();
    const bool finished = now.saved != before.saved;
    if (finished) ++finishedAsItDied_;
    const std::string context = fmt::format("before the skill {}, after the kill {}",
                                            DumpJson(before.ToJson()), DumpJson(now.ToJson()));
    EXPECT_EQ(now.Charges(skill), before.Charges(skill) - (finished ? 1 : 0)) << context;
    EXPECT_GE(now.coin, before.coin) << context;
    EXPECT_GE(now.dollar, before.dollar) << context;
    EXPECT_GE(now.record, before.record) << context;
    bot::AuditSavedGame();
    bot::AuditRestingBoard();
  }

  // Kills that came after a move was stored and before it was reported.
  int finishedAsItDied_ = 0;
};

// Puts cubes on the board, and gives every skill a charge and ends its cool-down.
void ReadyEverySkill(bot::Bot& bot) {
  const NumberCtr& rules = NumberCtr::Instance();
  while (OccupiedCells(rules.CubeData).empty()) bot.PlayMove();
  GameData& player = GameData::Instance();
  for (const SkillKind skill : game::kSkillKinds) player.DoAddSkill(skill, 1);
  player.SetOriginalPlaerSkillLimit();
  NumberCtr::Instance().SaveLocalData();
}

TEST_F(KillTest, AKilledGameResumesAtTheLastFinishedMove) {
  const int kills = Count("PLINKORA_SOAK_KILLS", 12);
  Random random(Seed(1));
  StopEngine();
  std::optional<Snapshot> last;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const uint64_t seed = random.Next();
    const std::optional<Snapshot> reported = PlayAndKill(seed, random.Range(0, 8));
    if (reported) last = reported;
    Launch(PlayerSettings("campaign", "fill", kDeadBackend));
    bot::Bot(host(), {.seed = seed}).WaitForBoard();
    if (last) ExpectResumedAt(*last);
    last = Snapshot::Take();
    StopEngine();
  }
  RecordProperty("kills", kills);
  RecordProperty("finishedAsItDied", finishedAsItDied_);
}

// A skill's charge is spent as it starts and its move is stored as it ends; a kill in between
// must not cost the charge.
TEST_F(KillTest, ASkillKilledAsItActsCostsNothing) {
  const int kills = Count("PLINKORA_SOAK_KILLS", 9);
  Random random(Seed(2));
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const uint64_t seed = random.Next();
    const SkillKind skill = game::kSkillKinds.at(random.Next() % game::kSkillKinds.size());
    // Long enough for the slowest of them, a hammer blow with the gravity after it, to end.
    const int frames = random.Range(0, 90);
    Launch(PlayerSettings("campaign", "fill", kDeadBackend));
    bot::Bot bot(host(), {.seed = seed, .thinkSeconds = 0.0, .skillChance = 0.0});
    bot.WaitForBoard();
    ReadyEverySkill(bot);
    StopEngine();
    const Snapshot before = UseSkillAndKill(seed, skill, frames);
    Launch(PlayerSettings("campaign", "fill", kDeadBackend));
    bot::Bot(host(), {.seed = seed}).WaitForBoard();
    ExpectSkillWholeOrUndone(before, skill);
    StopEngine();
  }
  RecordProperty("kills", kills);
  RecordProperty("cutShort", kills - finishedAsItDied_);
}

}  // namespace
}  // namespace plinkora::soak
