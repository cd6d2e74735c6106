/*
 * Kills a process while it writes save files and checks that what it leaves behind loads as whole
 * rounds. The test runs its own executable again with only the disabled writer case selected,
 * hands it the data folder in an environment variable, waits for the line "writing" and sends
 * SIGKILL. It then restarts the app on the same folder and inspects the loaded data. The test's
 * own engine is stopped first, so that the writer alone uses the folder.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/persist/saver_manager.h"
#include "platform/host/headless_host.h"
#include "runtime_test.h"
#include "support/child_process.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataDirVariable = "PLINKORA_SAVE_WRITER_DIR";
constexpr int kNodes = 2000;
constexpr size_t kNameBytes = 256 * 1024;

// Each round fills every member from its number, so a file mixed from two rounds shows.
struct Round final : SaverData {
  void WriteJson(Json& object) const override {
    object["round"] = round;
    object["fill"] = std::string(kNameBytes, static_cast<char>('a' + round % 26));
  }
  void ReadJson(const Json& object) override {
    round = object.at("round").get<int>();
    fill = object.at("fill").get<std::string>();
  }
  // Rebuilds the fill from the number: round 3 must hold 262144 times 'd'. A letter returns after
  // 26 rounds, so neighbouring rounds differ.
  bool Whole() const {
    return fill == std::string(kNameBytes, static_cast<char>('a' + round % 26));
  }

  int round = 0;
  std::string fill;
};

// Not a test of its own: the program that the test below starts and kills. It writes the three
// kinds of save file, on the main thread and on workers, until it is killed.
TEST(SaveFileWriter, DISABLED_WritesUntilKilled) {
  const char* dataDir = std::getenv(kDataDirVariable);
  ASSERT_NE(dataDir, nullptr);
  HeadlessHost host(EngineOptions{.dataDir = dataDir, .seed = 1}, 0);
  VellixApp::OnSceneLoaded();
  VellixApp::Init();
  SaverManager& saver = ModuleHub::Saver();
  auto plain = saver.Load<Round>("plain");
  auto mixed = saver.Load<Round>("mixed", SaverType::Encraypted);
  auto nodes = std::make_shared<TransformSaver::Nodes>();
  for (int index = 0; index < kNodes; ++index) nodes->push_back(Node::Create("Cube"));
  saver.LoadTransform("cubes", nodes);

  for (int round = 1;; ++round) {
    plain->round = mixed->round = round;
    for (const Handle<Node>& node : *nodes)
      node->SetLocalPosition({static_cast<float>(round), 0.f});
    saver.GetSaver("plain")->SaveImmediatelyInMain();
    saver.GetSaver("mixed")->SaveImmediately();
    saver.GetSaver("cubes")->SaveImmediately();
    if (round == 3) {
      std::puts("writing");
      // Output to a pipe is buffered in full, so without the flush the waiting test would not see
      // the line.
      std::fflush(stdout);
    }
  }
}

class SaveFilesCrashTest : public RuntimeTest {};

TEST_F(SaveFilesCrashTest, EveryFormatSurvivesAKillInMidWrite) {
  StopEngine();
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  // `exec` replaces the shell, so the signal reaches the writer itself and not a shell in front of
  // it.
  test::ChildProcess writer(
      fmt::format("exec env {}='{}' '{}' --gtest_also_run_disabled_tests"
                  " --gtest_filter=SaveFileWriter.DISABLED_WritesUntilKilled",
                  kDataDirVariable, dataDir().string(), exe));
  // An output that ends, or a failure, ends this too.
  constexpr int kMostLinesBeforeWriting = 100;
  int lines = 0;
  for (std::string line = writer.ReadLine(); line != "writing"; line = writer.ReadLine()) {
    ASSERT_LT(++lines, kMostLinesBeforeWriting) << "the writer never began";
    ASSERT_EQ(line.find("FAILED"), std::string::npos) << line;
  }
  writer.Signal(SIGKILL);
  ASSERT_EQ(writer.Wait(), 128 + SIGKILL);

  Restart();
  SaverManager& saver = ModuleHub::Saver();
  const auto plain = saver.Load<Round>("plain");
  const auto mixed = saver.Load<Round>("mixed", SaverType::Encraypted);
  // "writing" is printed after the third save on the main thread, so round 3 is sure here. The
  // mixed file is saved by workers, which may lag, hence the lower bound of 1.
  EXPECT_GE(plain->round, 3);
  EXPECT_TRUE(plain->Whole());
  EXPECT_GE(mixed->round, 1);
  EXPECT_TRUE(mixed->Whole());

  const auto cubes = saver.LoadTransform("cubes", std::make_shared<TransformSaver::Nodes>());
  ASSERT_EQ(cubes.size(), static_cast<size_t>(kNodes));
  // The writer gives all cubes the same x in a round, so two different values would mean a file
  // mixed from two rounds.
  for (const auto& cube : cubes) ASSERT_EQ(cube.postion.x, cubes.front().postion.x);
  EXPECT_GE(cubes.front().postion.x, 1.f);
  EXPECT_FALSE(Logged("JsonServer Load Error"));
}

}  // namespace
}  // namespace plinkora::framework
