#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "framework/components.h"
#include "framework/ui/lists/ui_layout.h"
#include "platform/host/headless_host.h"
#include "platform/io/resources.h"
#include "platform/ui/text.h"
#include "support/temp_dir.h"

namespace plinkora::framework {
namespace {

constexpr std::string_view kScene =
    R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
  {"name": "Row", "size": [720, 100], "components": {"Text": {}}},
  {"name": "View", "size": [720, 1280], "components": {"ScrollView": {"content": "Content"}},
   "children": [{"name": "Content", "components": {"UILayoutVertical": {}}}]}]})";

// Whole frames of a list that runs up and down its last hundred entries, half a row at a time.
void RecyclingListFrame(benchmark::State& state) {
  constexpr float kStep = 50.f;
  constexpr int kStepsOneWay = 170;
  const int entries = static_cast<int>(state.range(0));
  const test::TempDir folder;
  HeadlessHost host({.dataDir = folder.path()}, 0);
  RegisterComponents();
  const Node& scene = Template("list", kScene, Resources::Instance()).Instantiate();
  auto& list = scene.At<UILayout>("View/Content");
  int binds = 0;
  list.Init(&scene.At("Row"), entries, [&binds](Node& row, int index) {
    row.Get<Text>().SetText(std::to_string(index));
    ++binds;
  });
  host.Step();
  list.MoveToIndex(entries - 100);

  binds = 0;
  int frame = 0;
  for ([[maybe_unused]] auto each : state) {
    const bool forward = frame++ / kStepsOneWay % 2 == 0;
    list.node().SetAnchoredPosition(list.node().anchoredPosition() +
                                    Vec2(0.f, forward ? kStep : -kStep));
    host.Step();
  }
  state.counters["items"] = list.node().childCount();
  // Each frame moves half a row, so about one item in two frames is bound anew.
  state.counters["binds"] = benchmark::Counter(binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(RecyclingListFrame)->ArgName("entries")->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace plinkora::framework
