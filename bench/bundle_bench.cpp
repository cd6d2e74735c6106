/*
 * Measures how long it takes to open a bundle file and load its contents, for 10 and for 1000
 * assets; packing and writing the file come before the timed loop.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "framework/content/bundles/asset_types.h"
#include "pack-bundles/bundle_packer.h"
#include "platform/core/engine_owned.h"
#include "platform/io/asset_bundle.h"
#include "platform/io/files.h"
#include "support/temp_dir.h"

namespace plinkora::framework {
namespace {

// Opening a bundle file of that many small text assets and decoding every one of them.
void BundleOpenAndLoadAll(benchmark::State& state) {
  const int assets = static_cast<int>(state.range(0));
  const InstanceRegistry registry;
  const test::TempDir folder;
  std::vector<tools::PackedAsset> packed;
  packed.reserve(static_cast<size_t>(assets));
  for (int each = 0; each < assets; ++each) {
    // Each text is one letter repeated 1000 times, and the letters run through the alphabet: asset
    // 27 is all 'b'.
    packed.push_back({fmt::format("text{}", each), "text", std::string(1000, 'a' + each % 26)});
  }
  const auto path = folder.path() / "bench.mn";
  // After a failed write the loop below makes no iterations, so a bundle that was not written is
  // not opened.
  if (!WriteFile(path, tools::BuildBundleFile(packed))) state.SkipWithError("cannot write");

  for ([[maybe_unused]] auto each : state) {
    auto bundle = AssetBundle::LoadFromFile(path, GameConst::kBundleOffset);
    benchmark::DoNotOptimize(bundle->LoadAllAssets());
  }
  state.counters["assets"] = assets;
}
BENCHMARK(BundleOpenAndLoadAll)->ArgName("assets")->Arg(10)->Arg(1000);

}  // namespace
}  // namespace plinkora::framework
