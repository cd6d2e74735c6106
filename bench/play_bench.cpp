#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/start.h"
#include "bot/bot.h"
#include "bot/pointer.h"
#include "frame_times.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/core/clock.h"
#include "platform/host/headless_host.h"
#include "platform/io/files.h"
#include "support/board_picture.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace plinkora::game {
namespace {

// 2026-06-15T12:00:00Z, as the bot plays: the date must not change the games of a seed.
constexpr int64_t kStartUtcMillis = 1'781'524'800'000;
constexpr double kMillisecond = 1e-3;
constexpr int kFirstCheckedShot = 1'000;
constexpr int kLastCheckedShot = 20'000;

// The resident memory of this process, from the kernel's own account.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  }
  throw std::runtime_error("/proc/self/status has no VmRSS");
}

void WriteSettings(const std::filesystem::path& file, const std::string& json) {
  if (!WriteFile(file, json)) throw std::runtime_error("cannot write " + file.string());
}

// The local backend in a process of its own, as the player has it, so that its memory is not ours.
class LocalBackend {
 public:
  explicit LocalBackend(const std::filesystem::path& dataDir)
      : process_(fmt::format("exec '{}' --port 0 --data-dir '{}'",
                             (test::BuildDir() / "bin" / "local-backend").string(),
                             dataDir.string())) {
    const std::string announcement = process_.ReadLine();
    std::smatch port;
    if (!std::regex_search(announcement, port, std::regex("([0-9]+)/?$"))) {
      throw std::runtime_error("the local backend did not start");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", port[1].str());
  }

  const std::string& url() const { return url_; }

 private:
  test::ChildProcess process_;
  std::string url_;
};

// A board with room to spare, in which a shot into the first column sets off four merges in a row:
// a chain, and the combo that it counts. No merge draws a reward.
void DealChain() {
  NumberCtr& rules = NumberCtr::Instance();
  rules.CubeData = test::BoardOf(
      {"512 2 4 8 16", "256 32 64 2 4", "128 8 16 32 64", "64 4 2 8 16", ". 16 32 64 2"});
  test::PutCube(rules.ShootCubeData, "64");
  RewardCtr::Instance().randomCD = 1000;
  ScoreCtr::Instance().ResetScore();
  NumberBoardPop& board = NumberBoardPop::Registered();
  board.UpdateAllCubes();
  board.UpdateShootCube();
  board.UpdateScore();
}

// Counts the frames from the tap until input is free again, and then answers whatever popup the
// chain has brought up, as a player would, uncounted.
void ShootChain(HeadlessHost& host, bot::Bot& player, bench::FrameTimes& times) {
  DealChain();
  times.SetCounting(true);
  host.Tap(bot::CenterOf(NumberBoardPop::Registered().node().At("TouchArea").Child(0)));
  int frames = 2;
  for (; TouchCtr::Instance().IsShot && frames < 600; ++frames) host.Step();
  times.SetCounting(false);
  player.WaitForBoard();
  if (frames < 20) throw std::runtime_error("the chain was not shot");
}

void Report(benchmark::State& state, const bench::FrameTimes& times) {
  state.counters["frames"] = static_cast<double>(times.count());
  state.counters["slowest_ms"] = times.Slowest() / kMillisecond;
  state.counters["draw_calls"] = static_cast<double>(times.mostDrawCalls());
}

// Each frame of a chain of four merges with its combo, from the tap until input is free again.
void BusyFrame(benchmark::State& state) {
  test::TempDir folder;
  HeadlessHost host(EngineOptions{.dataDir = folder.path()}, kStartUtcMillis);
  app::Start(host.engine());
  bot::Bot player(host, {});
  player.WaitForBoard();
  bench::FrameTimes times(host);
  // The first chain fills the atlas; the window pays for that once, when it first shows a cube.
  ShootChain(host, player, times);
  times.Clear();
  for ([[maybe_unused]] auto each : state) ShootChain(host, player, times);
  Report(state, times);
  state.counters["p99_ms"] = times.Percentile(0.99) / kMillisecond;
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

// One whole game from a fresh start, loading screen and every popup's first opening included, as a
// player who has come from a campaign sees the most popups.
void SlowestFrameOfAGame(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    test::TempDir folder;
    const auto settings = folder.path() / "campaign.json";
    WriteSettings(settings, R"({"standIns": {"attribution": "campaign"}})");
    HeadlessHost host(
        EngineOptions{.dataDir = folder.path() / "data", .settingsFiles = {settings}, .seed = 7},
        kStartUtcMillis);
    app::Start(host.engine());
    bench::FrameTimes times(host);
    // The first frame, which draws the loading screen, is timed by scripts/bench as the start.
    times.SetCounting(false);
    host.Step();
    times.SetCounting(true);
    bot::Bot player(host, {.seed = 7});
    player.PlayGames(1);
    Report(state, times);
    state.counters["slowest_update_ms"] = times.SlowestUpdate() / kMillisecond;
    state.counters["slowest_unrastered_ms"] = times.SlowestUnrastered() / kMillisecond;
    // Those that would miss a refresh at 60 Hz: mostly the atlas being started afresh.
    state.counters["frames_over_16ms"] = static_cast<double>(times.CountSlowerThan(16e-3));
  }
}
BENCHMARK(SlowestFrameOfAGame)->Unit(benchmark::kSecond)->Iterations(1);

// The bot at play, with the local backend up and nothing drawn: how much faster than real time it
// goes, and whether memory stays where it was after the first thousand shots.
void HeadlessPlay(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    test::TempDir folder;
    LocalBackend backend(folder.path() / "backend");
    const auto settings = folder.path() / "backend.json";
    WriteSettings(settings, fmt::format(R"({{"backend": {{"url": "{}"}}}})", backend.url()));
    HeadlessHost host(
        EngineOptions{.dataDir = folder.path() / "data", .settingsFiles = {settings}, .seed = 3},
        kStartUtcMillis);
    app::Start(host.engine());
    bot::Bot player(host, {.seed = 3});

    const auto begun = std::chrono::steady_clock::now();
    player.WaitForBoard();
    while (player.tally().shots < kFirstCheckedShot) player.PlayMove();
    const double early = ResidentMegabytes();
    while (player.tally().shots < kLastCheckedShot) player.PlayMove();
    const double late = ResidentMegabytes();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begun;

    state.counters["times_real_time"] = Clock::Instance().realTime() / wall.count();
    state.counters["games"] = static_cast<double>(player.tally().scores.size());
    state.counters["rss_shot_1000_MB"] = early;
    state.counters["rss_shot_20000_MB"] = late;
  }
}
BENCHMARK(HeadlessPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace plinkora::game
