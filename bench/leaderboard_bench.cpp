#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/start.h"
#include "game/board/player/score_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "local-backend/server.h"
#include "local-backend/store.h"
#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/headless_host.h"
#include "platform/io/files.h"
#include "platform/ui/scroll_view.h"
#include "support/temp_dir.h"

namespace plinkora::game {
namespace {

constexpr int kRows = 500;

// The whole game against the local backend, with a full board of other players open.
class OpenLeaderboard {
 public:
  OpenLeaderboard() {
    SeedPlayers();
    backend_.emplace(local_backend::ServerOptions{.dataDir = folder_.path() / "backend"});
    const auto settings = folder_.path() / "settings.json";
    if (!WriteFile(settings, fmt::format(R"({{"backend": {{"url": "{}"}}}})", backend_->Url()))) {
      throw std::runtime_error("cannot write " + settings.string());
    }
    host_.emplace(EngineOptions{.dataDir = folder_.path() / "data", .settingsFiles = {settings}},
                  0);
    app::Start(host_->engine());
    host_->Wait(12);
    UICtr::Instance().Show(GamePanel::LeaderBoardPop);
    host_->Wait(3);
  }

  HeadlessHost& host() { return *host_; }
  ScrollView& list() {
    return UICtr::Instance()
        .GetPanelBase(GamePanel::LeaderBoardPop)
        ->node()
        .At<ScrollView>("Scroll View");
  }
  int shownRows() {
    const Node& content = list().content();
    int shown = 0;
    for (int i = 0; i < content.childCount(); ++i) shown += content.Child(i).activeSelf() ? 1 : 0;
    return shown;
  }

 private:
  void SeedPlayers() {
    local_backend::Store store(folder_.path() / "backend");
    store.Transact([&store] {
      for (int i = 0; i < kRows; ++i) {
        const std::string account = fmt::format("player{}", i);
        store.Rename(account, fmt::format("Player {}", i));
        store.SetAsset(account, {.Code = std::string(ScoreCtr::kMaxScoreAsset), .Value = i * 97},
                       0);
      }
    });
  }

  test::TempDir folder_;
  std::optional<local_backend::Server> backend_;
  std::optional<HeadlessHost> host_;
};

// One frame of a list of 500 that glides from top to bottom and back: the frame's work, and the
// draw list that a window would send to the screen.
void LeaderboardScrollFrame(benchmark::State& state) {
  OpenLeaderboard game;
  DrawListBuilder builder;
  ScrollView& list = game.list();
  constexpr int kFramesOneWay = 300;
  int frame = 0;
  for ([[maybe_unused]] auto each : state) {
    const float phase = static_cast<float>(frame++ % (2 * kFramesOneWay)) / kFramesOneWay;
    list.SetVerticalNormalizedPosition(std::abs(1.f - phase));
    game.host().Step();
    benchmark::DoNotOptimize(builder.BuildFrame());
  }
  state.counters["rows"] = game.shownRows();
}
BENCHMARK(LeaderboardScrollFrame)->Unit(benchmark::kMillisecond);

// From a tap on the rank button to 500 filled rows: the two requests to the local backend on
// loopback, reading the answer, and filling and laying out every row.
void LeaderboardOpen(benchmark::State& state) {
  OpenLeaderboard game;
  UICtr& registry = UICtr::Instance();
  int frames = 0;
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    registry.HideUIPanel(GamePanel::LeaderBoardPop);
    game.host().Wait(1);
    state.ResumeTiming();
    registry.Show(GamePanel::LeaderBoardPop);
    do {
      game.host().Step();
      ++frames;
    } while (game.shownRows() < kRows);
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LeaderboardOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace plinkora::game
