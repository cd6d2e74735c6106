#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/thread_manager.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/persist/mix_tool.h"
#include "framework/runtime/persist/persist_helper.h"
#include "framework/runtime/persist/saver_manager.h"
#include "platform/io/app_settings.h"
#include "platform/io/files.h"
#include "platform/scene/world.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

struct Progress final : SaverData {
  std::string fileName() const override { return "progress"; }
  void WriteJson(Json& object) const override {
    object["level"] = level;
    object["name"] = name;
  }
  void ReadJson(const Json& object) override {
    level = object.at("level").get<int>();
    name = object.at("name").get<std::string>();
  }

  int level = 0;
  std::string name;
};

// Writing it fails, as a data object with a fault of its own would.
struct Broken final : SaverData {
  void WriteJson(Json& /*object*/) const override { throw std::runtime_error("broken"); }
};

class SaveFilesTest : public RuntimeTest {
 protected:
  static SaverManager& Saver() { return ModuleHub::Saver(); }
  static fs::path FileOf(const std::string& name) {
    return SaverManager::savePath() / (name + ".jss");
  }
  static std::string Read(const std::string& name) { return ReadFile(FileOf(name)).value_or(""); }

  std::vector<std::string> SavedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SaverManager::savePath())) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }
};

const SaverType kJsonKinds[] = {SaverType::File, SaverType::Encraypted};

TEST_F(SaveFilesTest, ChangedDataIsWrittenAtTheNextCheckAndSurvivesARestart) {
  for (const SaverType kind : kJsonKinds) {
    const std::string name = "progress" + std::to_string(static_cast<int>(kind));
    auto progress = Saver().Load<Progress>(name, kind);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->level, 0);
    Wait(SaverManager::kCheckSeconds + 1.0);
    EXPECT_FALSE(fs::exists(FileOf(name))) << "an untouched default is not written";

    progress->level = 7;
    progress->name = "Ada ✓";
    Saver().Save(name);
    Wait(SaverManager::kCheckSeconds + 0.5);
    ModuleHub::Thread().WaitForJobs();
    EXPECT_TRUE(fs::exists(FileOf(name)));
  }

  Restart();
  for (const SaverType kind : kJsonKinds) {
    const auto progress =
        Saver().Load<Progress>("progress" + std::to_string(static_cast<int>(kind)), kind);
    EXPECT_EQ(progress->level, 7);
    EXPECT_EQ(progress->name, "Ada ✓");
  }
}

TEST_F(SaveFilesTest, TheFormatsAreJsonTextAndJsonMixedByteForByte) {
  auto plain = Saver().Load<Progress>("plain");
  auto mixed = Saver().Load<Progress>("mixed", SaverType::Encraypted);
  plain->level = mixed->level = 3;
  plain->name = mixed->name = "Bo";
  Saver().GetSaver("plain")->SaveImmediatelyInMain();
  Saver().GetSaver("mixed")->SaveImmediatelyInMain();

  const std::string json = R"({"level":3,"name":"Bo"})";
  EXPECT_EQ(Read("plain"), json);
  std::string unmixed = Read("mixed");
  ASSERT_EQ(unmixed.size(), json.size());
  const std::string key = AppSettings::Instance().GetString("framework.mixing.saveKey");
  for (size_t index = 0; index < unmixed.size(); ++index) unmixed[index] ^= key[index % key.size()];
  EXPECT_EQ(unmixed, json);
}

TEST_F(SaveFilesTest, TransformsAreStoredAsACountAndNineFloatsEach) {
  auto nodes = std::make_shared<TransformSaver::Nodes>();
  Node& first = Node::Create("First");
  first.SetLocalPosition({1.5f, -2.f});
  first.SetLocalZ(3.f);
  first.SetLocalRotation(90.f);
  first.SetLocalScale({2.f, 0.5f});
  nodes->push_back(first);
  nodes->push_back(Node::Create("Second"));
  EXPECT_THAT(Saver().LoadTransform("cubes", nodes), IsEmpty());

  World::Instance().NotifyPause(true);
  ModuleHub::Thread().WaitForJobs();
  const std::string bytes = Read("cubes");
  ASSERT_EQ(bytes.size(), 4u + 2u * 36u);
  int32_t count = 0;
  std::memcpy(&count, bytes.data(), sizeof count);
  EXPECT_EQ(count, 2);

  Restart();
  const auto records = Saver().LoadTransform("cubes", std::make_shared<TransformSaver::Nodes>());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].postion.x, 1.5f);
  EXPECT_EQ(records[0].postion.y, -2.f);
  EXPECT_EQ(records[0].postion.z, 3.f);
  EXPECT_NEAR(records[0].Degrees(), 90.f, 1e-3);
  EXPECT_EQ(records[0].scale.x, 2.f);
  EXPECT_EQ(records[0].scale.y, 0.5f);
  EXPECT_EQ(records[1].scale.z, 1.f);
}

TEST_F(SaveFilesTest, AnEmptyTransformListLeavesTheFileAloneAndACountOfZeroLoadsEmpty) {
  fs::create_directories(SaverManager::savePath());
  const std::string zero(4, '\0');
  ASSERT_TRUE(WriteFile(FileOf("none"), zero));
  EXPECT_THAT(Saver().LoadTransform("none", std::make_shared<TransformSaver::Nodes>()), IsEmpty());
  World::Instance().NotifyPause(true);
  ModuleHub::Thread().WaitForJobs();
  EXPECT_EQ(Read("none"), zero);
}

TEST_F(SaveFilesTest, ATransformFileWithACountItCannotHoldIsSetAsideAndRaised) {
  fs::create_directories(SaverManager::savePath());
  // More records than the file holds, and a count below zero before a sound record.
  for (const int32_t count : {1000, -1}) {
    SCOPED_TRACE(count);
    std::string bytes(4 + 36, '\0');
    std::memcpy(bytes.data(), &count, sizeof count);
    ASSERT_TRUE(WriteFile(FileOf("cut"), bytes));

    EXPECT_THROW(Saver().LoadTransform("cut", std::make_shared<TransformSaver::Nodes>()),
                 VeGameException);
    EXPECT_THAT(SavedFiles(), ElementsAre("cut.jss.damaged"));
    EXPECT_EQ(ReadFile(SaverManager::savePath() / "cut.jss.damaged"), bytes);
    fs::remove(SaverManager::savePath() / "cut.jss.damaged");
    Restart();
  }
}

// Asked for a data object, a transform saver gives a default one and holds it from then on, as a
// saver of any other kind does; the transforms it keeps are not touched by it.
TEST_F(SaveFilesTest, ATransformSaverAskedForDataKeepsTheDefaultItGives) {
  auto nodes = std::make_shared<TransformSaver::Nodes>();
  nodes->push_back(Node::Create("Cube"));
  Saver().LoadTransform("stored", nodes);
  Saver().GetSaver("stored")->SaveImmediatelyInMain();
  const std::string stored = Read("stored");
  ASSERT_EQ(stored.size(), 4u + 36u);
  Restart();

  for (const char* name : {"stored", "missing"}) {
    SCOPED_TRACE(name);
    const auto progress = Saver().Load<Progress>(name, SaverType::Transform);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->level, 0);
    EXPECT_EQ(Saver().Get<Progress>(name), progress);
  }
  EXPECT_EQ(Read("stored"), stored);
  EXPECT_EQ(Saver().LoadTransform("stored", nodes).size(), 1u);
}

TEST_F(SaveFilesTest, TheQuitSaveWritesEverySaverInItsOwnFormatOnTheMainThread) {
  Saver().Load<Progress>("plain")->level = 4;
  Saver().Load<Progress>("mixed", SaverType::Encraypted)->level = 5;
  auto nodes = std::make_shared<TransformSaver::Nodes>();
  nodes->push_back(Node::Create("Cube"));
  Saver().LoadTransform("cubes", nodes);
  Step();

  Restart();
  EXPECT_EQ(Saver().Load<Progress>("plain")->level, 4);
  EXPECT_EQ(Saver().Load<Progress>("mixed", SaverType::Encraypted)->level, 5);
  EXPECT_EQ(Saver().LoadTransform("cubes", nodes).size(), 1u);
}

TEST_F(SaveFilesTest, OneFailingSaverKeepsNoOtherFromItsWrite) {
  Saver().Load<Broken>("aaa_broken");
  Saver().Load<Progress>("zzz_good")->level = 9;
  Saver().Save("aaa_broken");
  Saver().Save("zzz_good");
  Wait(SaverManager::kCheckSeconds + 0.5);
  ModuleHub::Thread().WaitForJobs();
  EXPECT_TRUE(fs::exists(FileOf("zzz_good")));
  EXPECT_FALSE(fs::exists(FileOf("aaa_broken")));
  EXPECT_TRUE(Logged("broken"));
}

TEST_F(SaveFilesTest, AnUnreadableFileIsSetAsideAndNotOverwrittenByDefaults) {
  for (const SaverType kind : kJsonKinds) {
    const std::string name = "bad" + std::to_string(static_cast<int>(kind));
    fs::create_directories(SaverManager::savePath());
    ASSERT_TRUE(WriteFile(FileOf(name), "{\"level\": tr"));
    const auto progress = Saver().Load<Progress>(name, kind);
    EXPECT_EQ(progress->level, 0);
    EXPECT_TRUE(Logged("JsonServer Load Error"));
    EXPECT_EQ(ReadFile(SaverManager::savePath() / (name + ".jss.damaged")), "{\"level\": tr");
  }
}

TEST_F(SaveFilesTest, AMixedFileReadWithTheWrongKeyIsSetAside) {
  Saver().Load<Progress>("mixed", SaverType::Encraypted)->level = 2;
  Saver().GetSaver("mixed")->SaveImmediatelyInMain();
  Restart(R"({"framework": {"mixing": {"saveKey": "another9k"}}})");
  EXPECT_EQ(Saver().Load<Progress>("mixed", SaverType::Encraypted)->level, 0);
  EXPECT_THAT(SavedFiles(), ElementsAre("mixed.jss.damaged"));
}

TEST_F(SaveFilesTest, DeleteRemovesTheFileWithoutRegisteringASaver) {
  Saver().Load<Progress>("kept")->level = 1;
  Saver().GetSaver("kept")->SaveImmediatelyInMain();
  fs::create_directories(SaverManager::savePath());
  ASSERT_TRUE(WriteFile(FileOf("loose"), "{}"));

  Saver().Delete("loose");
  Saver().Delete("kept");
  EXPECT_EQ(Saver().GetSaver("loose"), nullptr);
  EXPECT_THAT(SavedFiles(), IsEmpty());
  // So the name can still hold another kind.
  EXPECT_NE(dynamic_cast<TransformSaver*>(Saver().CreateSaver("loose", SaverType::Transform)),
            nullptr);
  EXPECT_EQ(Saver().CreateSaver("loose", SaverType::File), Saver().GetSaver("loose"));
}

TEST_F(SaveFilesTest, DeleteAllRemovesOnlyTheFilesThatEndInTheExtension) {
  fs::create_directories(SaverManager::savePath());
  for (const char* name : {"a.jss", "b.jss", "c.jss.bak", "d.txt"}) {
    ASSERT_TRUE(WriteFile(SaverManager::savePath() / name, "{}"));
  }
  SaverManager::DeleteAll();
  EXPECT_THAT(SavedFiles(), ElementsAre("c.jss.bak", "d.txt"));
}

TEST_F(SaveFilesTest, ANameIsOnePlainPathComponent) {
  for (const char* name : {"../escape", "a/b", "..", ""}) {
    EXPECT_THROW(Saver().Load<Progress>(name), VeGameException) << name;
  }
  EXPECT_FALSE(fs::exists(SaverManager::savePath().parent_path() / "escape.jss"));
}

TEST_F(SaveFilesTest, LoadAndDeleteWaitForThePendingWrite) {
  auto progress = Saver().Load<Progress>("busy");
  progress->name = std::string(1 << 20, 'x');
  progress->level = 6;
  Saver().GetSaver("busy")->SaveImmediately();
  // The worker has the bytes: a change from now on is not in this write.
  progress->level = 99;
  EXPECT_EQ(Saver().Load<Progress>("busy")->level, 6);

  Saver().GetSaver("busy")->SaveImmediately();
  Saver().Delete("busy");
  EXPECT_FALSE(fs::exists(FileOf("busy")));
}

TEST_F(SaveFilesTest, TheDeviceIdIsStoredOnceAndOnlyWhenLongEnough) {
  PersistHelper::SaveUDID("0123456789");
  EXPECT_EQ(PersistHelper::LoadUDID(), "");
  PersistHelper::SaveUDID("0123456789a");
  PersistHelper::SaveUDID("another-long-id");
  EXPECT_EQ(PersistHelper::LoadUDID(), "0123456789a");

  PersistHelper::SetFloat("ratio", 0.25f);
  PersistHelper::SetString("garbled", "x1");
  EXPECT_EQ(PersistHelper::GetFloat("ratio"), 0.25f);
  EXPECT_EQ(PersistHelper::GetFloat("garbled"), 0.f);
  EXPECT_EQ(PersistHelper::GetInt("absent"), 0);
  PersistHelper::Delete("ratio");
  EXPECT_FALSE(PersistHelper::HasKey("ratio"));
}

}  // namespace
}  // namespace plinkora::framework
