/*
 * Checks that stored settings, the device id and the JSON settings come through restarts, damage,
 * a full disk and a kill. The tests share the fixture's data folder: StartEngine brings up an
 * engine that reads it afresh, and Step runs a frame, whose changed values are stored by the time
 * it returns.
 */
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/app_settings.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Settings = test::EngineTest;

TEST_F(Settings, ValuesAndTheDeviceIdSurviveARestart) {
  const std::string id = Device::Instance().id;
  // The explicit length keeps the zero byte; together with the quote it shows that text is stored
  // byte for byte.
  const std::string bytes("a\0'b", 4);
  StoredSettings::Instance().SetInt("gone", 1);
  // This frame stores "gone", so DeleteAll has to remove it from the file and not just from
  // pending changes.
  Step();
  StoredSettings::Instance().DeleteAll();
  StoredSettings::Instance().SetInt("int", -5);
  StoredSettings::Instance().SetFloat("float", 2.f);
  StoredSettings::Instance().SetString("text", bytes);
  StartEngine();

  const StoredSettings& store = StoredSettings::Instance();
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("int"), -5);
  EXPECT_EQ(store.GetFloat("float"), 2.f);
  EXPECT_EQ(store.GetString("text"), bytes);
  // A value of another kind counts as absent and yields the default.
  EXPECT_EQ(store.GetInt("text", 9), 9);
  EXPECT_EQ(Device::Instance().id, id);
}

// The fixture's running engine already holds the folder when the second lock is tried.
TEST_F(Settings, ASecondCopyOnTheSameFolderIsRefused) {
  EXPECT_THAT([this] { const DataFolderLock second(dataDir()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

// The second round finds the name settings.db.damaged taken and must move on to
// settings.db.2.damaged. The engine is stopped before each write so that it does not have the file
// open.
TEST_F(Settings, ADamagedFileIsSetAsideAndNeverOverwritten) {
  for (const char* garbage : {"the first file that is no database", "the second such file"}) {
    StopEngine();
    ASSERT_TRUE(WriteFile(dataDir() / "settings.db", garbage));
    StartEngine();
    StoredSettings::Instance().SetInt("fresh", 1);
  }
  StartEngine();
  EXPECT_EQ(StoredSettings::Instance().GetInt("fresh"), 1);
  EXPECT_EQ(ReadFile(dataDir() / "settings.db.damaged"), "the first file that is no database");
  EXPECT_EQ(ReadFile(dataDir() / "settings.db.2.damaged"), "the second such file");
}

// A file size limit of one byte makes writes fail as a full disk would. SIGXFSZ must be ignored,
// or the first such write would end the process. Only the soft limit is lowered, so it can be
// raised again.
TEST_F(Settings, AFullDiskCostsAWarningAndNoValue) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{.rlim_cur = 1, .rlim_max = limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  StoredSettings::Instance().SetInt("coins", 5);
  Step();
  const bool written = WriteFile(dataDir() / "device-id", "half");
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_TRUE(Logged("cannot be saved"));
  EXPECT_FALSE(written);
  // The failed write left the old file whole.
  EXPECT_EQ(ReadFile(dataDir() / "device-id"), Device::Instance().id);
  // The value stayed in memory through the failure and was stored once there was room.
  StartEngine();
  EXPECT_EQ(StoredSettings::Instance().GetInt("coins"), 5);
}

TEST_F(Settings, AKillLeavesEachFrameWholeOrAbsent) {
  constexpr int kKeys = 40;
  for (int round = 1; round <= 12; ++round) {
    StopEngine();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child writes frames until it is killed and never returns to the test. It closes its pipe
    // end after frame round * 3, so round 2 is killed at frame 6 or later.
    const pid_t writer = fork();
    if (writer == 0) {
      StartEngine();
      for (int frame = 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) {
          StoredSettings::Instance().SetString(std::to_string(key), fmt::format("{:500}", frame));
        }
        Step();
        if (frame == round * 3) close(ready[1]);
      }
    }
    // The read sees the end of the pipe only when both copies of the write end are closed, so the
    // parent gives up its own first.
    close(ready[1]);
    char none = 0;
    ASSERT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    kill(writer, SIGKILL);
    // The writer must be gone before a new engine opens the same folder.
    waitpid(writer, nullptr, 0);

    StartEngine();
    const StoredSettings& store = StoredSettings::Instance();
    EXPECT_GE(std::stoi(store.GetString("0")), round * 3);
    // A frame gives all its keys one number, so two different values would mean that half a frame
    // was stored.
    for (int key = 1; key < kKeys; ++key) {
      ASSERT_EQ(store.GetString(std::to_string(key)), store.GetString("0"));
    }
  }
}

// An overlay replaces just the members it names: "attribution" beside the changed "ads" keeps its
// value.
TEST_F(Settings, AnOverlayChangesOneMemberAndAMistakeNamesFileAndMember) {
  StartEngine(R"({"standIns": {"ads": "no-fill"}})");
  EXPECT_EQ(AppSettings::Instance().GetString("standIns.ads"), "no-fill");
  EXPECT_EQ(AppSettings::Instance().GetString("standIns.attribution"), "organic");

  const std::pair<const char*, const char*> kMistakes[] = {
      {R"({"backend": {"ulr": ""}})", "test-settings.json: backend.ulr: no such setting"},
      {R"({"developerKeys": "yes"})", "test-settings.json: developerKeys: expected a JSON boolean"},
      {R"({"logLevel": "loud"})", "test-settings.json: logLevel: expected one of"},
      {"[]", "test-settings.json: expected a JSON object"},
      {"{", "test-settings.json: parse error"},
  };
  for (const auto& mistake : kMistakes) {
    EXPECT_THAT([&] { StartEngine(mistake.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace plinkora
