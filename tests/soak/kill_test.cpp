#include <csignal>
#include <cstdint>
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
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "play/play_test.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

using game::GameData;

// 2026-06-15T12:00:00Z, as in the in-process tests.
constexpr int64_t kStartUtcMillis = 1'781'524'800'000;

// What a finished move left behind, as the game holds it.
struct Snapshot {
  static Snapshot Take() {
    const GameData& player = GameData::Instance();
    return {.saved = StoredSettings::Instance().GetString(game::keys::kSavedGame),
            .moves = player.ShootTimes.Value + player.SkillUseTimes.Value,
            .coin = player.Coin.Value,
            .dollar = player.Dollar.Value,
            .maxScore = game::ScoreCtr::Instance().MaxScore,
            .record = game::NumberCtr::Instance().MaxValueRecord};
  }

  Json ToJson() const {
    return {{"saved", saved},   {"moves", moves},       {"coin", coin},
            {"dollar", dollar}, {"maxScore", maxScore}, {"record", record}};
  }

  static Snapshot FromJson(const Json& json) {
    return {json["saved"],  json["moves"],    json["coin"],
            json["dollar"], json["maxScore"], json["record"]};
  }

  std::string saved;
  int moves = 0;
  int coin = 0;
  int dollar = 0;
  int64_t maxScore = 0;
  int record = 0;
};

// The game played by the bot in a process of its own, which says what each move left behind.
class BotProcess {
 public:
  BotProcess(const std::filesystem::path& dataDir, const std::filesystem::path& settings,
             uint64_t seed) {
    int ends[2];
    if (pipe(ends) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) {
      close(ends[0]);
      Play(dataDir, settings, seed, ends[1]);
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
  // Writes "started", then a snapshot after each move, until it is killed.
  [[noreturn]] static void Play(const std::filesystem::path& dataDir,
                                const std::filesystem::path& settings, uint64_t seed, int out) {
    try {
      HeadlessHost host(
          EngineOptions{.dataDir = dataDir, .settingsFiles = {settings}, .seed = seed},
          kStartUtcMillis);
      app::Start(host.engine());
      Say(out, "started");
      bot::Bot bot(host, {.seed = seed, .thinkSeconds = 0.0, .carelessChance = 0.5});
      for (;;) {
        bot.PlayMove();
        Say(out, DumpJson(Snapshot::Take().ToJson()));
      }
    } catch (const std::exception& fault) {
      Say(out, std::string("fault: ") + fault.what());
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

// What may have been stored after the last report without a shot or a skill being counted:
// unlocking the preview of the next cube, and the shot of a wild cube, which restarted its
// cool-down when it was armed.
bool StoredWithoutCounting(const std::string& now, const std::string& last) {
  if (now == last) return true;
  const Json before = Json::parse(last);
  const Json after = Json::parse(now);
  if (after["WildLimit"] > before["WildLimit"]) return true;
  Json unlocked = before;
  unlocked["IsLockNext"] = true;
  return after == unlocked;
}

class KillTest : public test::PlayTest {
 protected:
  // Kills the bot's game after it has reported some moves; returns the last move it reported.
  std::optional<Snapshot> PlayAndKill(uint64_t seed, int movesBeforeKill) {
    const auto settings = scratchDir() / "kill-settings.json";
    EXPECT_TRUE(WriteFile(settings, PlayerSettings("campaign", "fill", kDeadBackend)));
    BotProcess game(dataDir(), settings, seed);
    std::optional<Snapshot> last;
    EXPECT_EQ(game.ReadLine(), "started");
    for (int move = 0; move < movesBeforeKill; ++move) last = Parse(game.ReadLine());
    game.Kill();
    // What it said before it died still counts.
    for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine())
      last = Parse(line);
    return last;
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
    // The bot never spends coins, and records only grow.
    EXPECT_GE(now.coin, last.coin) << context;
    EXPECT_GE(now.dollar, last.dollar) << context;
    EXPECT_GE(now.maxScore, last.maxScore) << context;
    EXPECT_GE(now.record, last.record) << context;
    bot::AuditSavedGame();
    bot::AuditRestingBoard();
  }

  // Kills that came after a move was stored and before it was reported.
  int finishedAsItDied_ = 0;
};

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

}  // namespace
}  // namespace plinkora::soak
