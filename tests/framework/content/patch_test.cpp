#include <memory>
#include <string>
#include <vector>

#include "content_test.h"
#include "framework/content/bundles/game_path.h"
#include "framework/content/patch/patch_manager.h"
#include "framework/content/patch/updater_manager.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "support/http_server.h"

namespace plinkora::framework {
namespace {

using Entries = VersionFile::Entries;

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<std::string> names;
  bool whole;
};

const ParseCase kParses[] = {
    {"two entries", "a|h1|10\nb|h2|20\n", {"a", "b"}, true},
    {"carriage returns and blanks are trimmed", " a|h1|10\r\n\r\nb|h2|20 \r", {"a", "b"}, true},
    {"lines of two or four fields are ignored", "a|h1\nb|h2|20|x\nc|h3|30", {"c"}, false},
    {"a line cut short is ignored", "a|h1|10\nb|h2", {"a"}, false},
    {"a size that is no number stops the parse", "a|h1|10\nb|h2|big\nc|h3|30", {"a"}, false},
    {"a repeated name stops the parse", "a|h1|10\na|h2|20\nc|h3|30", {"a"}, false},
};

TEST(VersionListTest, ReadsEntryLinesUpToTheFirstMalformedOne) {
  for (const ParseCase& each : kParses) {
    Entries entries;
    EXPECT_EQ(VersionFile::ParseContent(each.text, entries), each.whole) << each.name;
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    EXPECT_EQ(names, each.names) << each.name;
  }
  Entries entries;
  VersionFile::ParseContent("a|h1|10", entries);
  EXPECT_EQ(entries.At("a").md5Value, "h1");
  EXPECT_EQ(entries.At("a").size, 10);
}

// A patch server on loopback, serving the files put into it under /patch/.
class PatchTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    server_ = std::make_unique<test::HttpServer>();
    ModuleHub::Setting().Game().downloadUrl = " " + server_->Url("/patch/") + " ";
  }

  test::HttpServer& server() { return *server_; }
  void StopServer() { server_.reset(); }

  void ServeList(std::string text) {
    server_->Serve("/patch/" + VersionFile::versionNameWithExt(),
                   MixTool::EncodeBaseStr(std::move(text)));
  }
  void ServeFile(const std::string& bare, std::string bytes) {
    server_->Serve("/patch/" + bare + ".mn", std::move(bytes));
  }
  static std::string Line(const std::string& bare, const std::string& bytes) {
    return fmt::format("{}|{}|{}\n", bare, AlgorTool::Md5(bytes), bytes.size());
  }

  // Runs an update to its end, and gives the messages and the last progress it reported.
  struct Report {
    std::vector<std::string> messages;
    float progress = -1.f;
    int completions = 0;
  };
  std::shared_ptr<Report> StartUpdate(UpdaterMode mode) {
    auto report = std::make_shared<Report>();
    ModuleHub::Updater().StartUpdate(
        mode, [report](float progress) { report->progress = progress; },
        [report](const std::string& text) { report->messages.push_back(text); },
        [report] { ++report->completions; });
    return report;
  }
  UpdaterManager& updater() { return ModuleHub::Updater(); }

 private:
  std::unique_ptr<test::HttpServer> server_;
};

TEST_F(PatchTest, MarksWhatDiffersFromTheLocalListForTheLazyLoader) {
  ASSERT_TRUE(WriteFile(dataDir() / VersionFile::versionNameWithExt(),
                        MixTool::EncodeBaseStr("a|h1|10\n")));
  ServeList("a|h1|10\nb|h2|20\n");
  const auto report = StartUpdate(UpdaterMode::UpdateLazy);
  ASSERT_TRUE(StepUntil([&] { return report->progress == 1.f; }));

  EXPECT_FALSE(updater().FindAbData("a")->needUpdate);
  EXPECT_TRUE(updater().FindAbData("b")->needUpdate);
  EXPECT_TRUE(updater().FindAbData("b")->isNewFile);
  EXPECT_TRUE(updater().HasUpdate("some/folder/b.mn"));
  EXPECT_FALSE(updater().HasUpdate("a.mn"));
  EXPECT_EQ(report->messages.back(), "加载配置文件完成");
  Step(30);
  EXPECT_EQ(report->completions, 0) << "a lazy update has no end to report";
}

TEST_F(PatchTest, AcceptsOnlyFilesThatMatchTheListAndKeepsTheOldOneOtherwise) {
  const std::string good = "fresh bundle bytes";
  const std::string old = "old bundle bytes";
  ASSERT_TRUE(WriteFile(patchRes() / "kept.mn", old));
  ServeList(Line("fresh", good) + Line("kept", good) + Line("short", good) + "loose|h|" +
            std::to_string(good.size()) + "\n" + Line("../escape", good));
  ServeFile("fresh", good);
  ServeFile("kept", "fresh bundle bytez");
  ServeFile("short", good.substr(0, 5));
  ServeFile("loose", good);
  server().Serve("/escape.mn", good);

  const auto report = StartUpdate(UpdaterMode::UpdateOnce);
  ASSERT_TRUE(StepUntil([&] { return report->completions == 1; }));

  EXPECT_EQ(ReadFile(patchRes() / "fresh.mn"), good);
  EXPECT_EQ(ReadFile(patchRes() / "kept.mn"), old) << "a wrong hash is refused";
  EXPECT_FALSE(std::filesystem::exists(patchRes() / "short.mn"));
  EXPECT_EQ(ReadFile(patchRes() / "loose.mn"), good) << "a hash that is no MD5 is not checked";
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "escape.mn"));
  EXPECT_TRUE(Logged("VB__ DownloadComplete Hash Error kept"));
  EXPECT_TRUE(Logged("VB__ DownloadComplete Size Error short"));
  EXPECT_TRUE(Logged("VB__ DownloadComplete Name Error ../escape"));
  EXPECT_FALSE(std::filesystem::exists(dataDir() / VersionFile::versionNameWithExt()))
      << "a list is kept only when every file of it was";
  EXPECT_THAT(report->messages, testing::Contains("正在下载补丁"));
}

TEST_F(PatchTest, AWholeUpdateStoresTheListAndTellsTheAssetManager) {
  const std::string bytes = "bundle";
  ServeList(Line("one", bytes));
  ServeFile("one", bytes);
  int over = 0;
  ModuleHub::Event().Add(EventId::kUpdateOver, VeGameAction<>([&over] { ++over; }));

  const auto first = StartUpdate(UpdaterMode::UpdateOnce);
  const auto second = StartUpdate(UpdaterMode::UpdateOnce);
  ASSERT_TRUE(StepUntil([&] { return second->completions == 1; }));
  Step(30);
  EXPECT_EQ(server().Requests("/patch/one.mn").size(), 1u) << "a joined check downloads once";
  EXPECT_EQ(over, 1);
  EXPECT_EQ(second->progress, 1.f);
  EXPECT_EQ(ReadFile(dataDir() / VersionFile::versionNameWithExt()),
            MixTool::EncodeBaseStr(Line("one", bytes)));
  EXPECT_TRUE(ModuleHub::Asset().IsPatched("one.mn"));
  EXPECT_EQ(updater().GetReadableProgressStr(), "0.01K/ 0.01K");
}

TEST_F(PatchTest, AListCutShortIsUsedButNotKept) {
  const std::string bytes = "bundle";
  const std::string kept = MixTool::EncodeBaseStr(Line("one", "earlier") + Line("two", "earlier"));
  ASSERT_TRUE(WriteFile(dataDir() / VersionFile::versionNameWithExt(), kept));
  ServeList(Line("one", bytes) + "two|" + AlgorTool::Md5(bytes));
  ServeFile("one", bytes);

  const auto report = StartUpdate(UpdaterMode::UpdateOnce);
  ASSERT_TRUE(StepUntil([&] { return report->completions == 1; }));
  EXPECT_EQ(ReadFile(patchRes() / "one.mn"), bytes) << "what the list says whole is fetched";
  EXPECT_EQ(ReadFile(dataDir() / VersionFile::versionNameWithExt()), kept)
      << "the app's own list still knows of the second bundle";
  EXPECT_TRUE(Logged("version list is not whole"));
}

TEST_F(PatchTest, AFailedUpdateStillEndsAndLeavesThePatchesInPlace) {
  ASSERT_TRUE(WriteFile(patchRes() / "one.mn", "earlier"));
  ASSERT_TRUE(WriteFile(dataDir() / VersionFile::versionNameWithExt(),
                        MixTool::EncodeBaseStr("one|h|7\n")));
  StopServer();
  int over = 0;
  ModuleHub::Event().Add(EventId::kUpdateOver, VeGameAction<>([&over] { ++over; }));
  const auto report = StartUpdate(UpdaterMode::UpdateOnce);
  ASSERT_TRUE(StepUntil([&] { return report->completions == 1; }));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(ReadFile(patchRes() / "one.mn"), "earlier");
  EXPECT_FALSE(std::isnan(report->progress));
}

// The queue's frames are driven by hand: the requests it starts leave only with a real frame.
TEST_F(PatchTest, AtMostOneDownloadStartsAFrameAndFiveRunAtOnce) {
  ExList<std::string> names;
  for (int each = 0; each < 12; ++each) names.push_back(fmt::format("b{}", each));
  auto& patches = ModuleHub::Patch();
  patches.AddDownloadAbFiles(names);
  for (int frame = 1; frame <= 5; ++frame) {
    patches.FrameUpdate();
    EXPECT_EQ(patches.downloadingCount(), frame);
  }
  for (int frame = 0; frame < 5; ++frame) patches.FrameUpdate();
  EXPECT_EQ(patches.downloadingCount(), 5);
  EXPECT_EQ(patches.waitCount(), 7);
  patches.ClearAll();
  Step(2);
  EXPECT_TRUE(server().Requests().empty()) << "cancelled before they left";
}

TEST_F(PatchTest, ProgressIsWeightedByBytes) {
  updater().VersionFile().ParseNewVersion("a|h|100\nb|h|300\n");
  auto& downloader = updater().Downloader();
  float progress = -1.f;
  updater().StartUpdate(
      UpdaterMode::None, [&](float value) { progress = value; }, nullptr, nullptr);
  updater().VersionFile().ParseNewVersion("a|h|100\nb|h|300\n");
  downloader.DownloadPatch();
  downloader.ItemPropress(0, 0.5f);
  downloader.ItemPropress(1, 0.f);
  EXPECT_FLOAT_EQ(progress, 0.125f);
  EXPECT_EQ(downloader.totalSize(), 400);

  updater().VersionFile().ParseNewVersion("z|h|0\n");
  downloader.DownloadPatch();
  downloader.ItemPropress(0, 0.5f);
  EXPECT_EQ(progress, 1.f) << "nothing to fetch is no NaN";
}

}  // namespace
}  // namespace plinkora::framework
