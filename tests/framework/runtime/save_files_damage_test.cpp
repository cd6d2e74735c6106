#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/persist/saver_manager.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

namespace fs = std::filesystem;

struct Ledger final : SaverData {
  void WriteJson(Json& object) const override {
    object["coins"] = coins;
    object["owner"] = owner;
  }
  void ReadJson(const Json& object) override {
    coins = object.at("coins").get<int>();
    owner = object.at("owner").get<std::string>();
  }
  bool operator==(const Ledger& other) const {
    return coins == other.coins && owner == other.owner;
  }

  int coins = 0;
  std::string owner;
};

// The long form is run by hand with a number of rounds in this variable (docs/soak.md).
int Rounds() {
  const char* text = std::getenv("PLINKORA_SOAK_SAVE_FILES");
  const int rounds = text == nullptr ? 0 : std::atoi(text);
  return rounds > 0 ? rounds : 2;
}

std::string Damaged(const std::string& sound, bool cut, Random& random) {
  const int size = static_cast<int>(sound.size());
  if (cut) return sound.substr(0, static_cast<size_t>(random.Range(0, size)));
  std::string bytes = sound;
  for (int at = random.Range(0, size); at < size; at += random.Range(1, 16))
    bytes[static_cast<size_t>(at)] = static_cast<char>(random.Range(0, 256));
  return bytes;
}

// Each of the three kinds of save file, cut or scrambled, beside two sound ones: the damaged file
// is set aside as it was, the others load, and the framework saves and loads on as before.
class SaveFilesDamageTest : public RuntimeTest {
 protected:
  static SaverManager& Saver() { return ModuleHub::Saver(); }
  static fs::path FileOf(const std::string& name) {
    return SaverManager::savePath() / (name + ".jss");
  }
  static fs::path AsideOf(const std::string& name) {
    return SaverManager::savePath() / (name + ".jss.damaged");
  }

  // Writes the sound files of a round, and starts again.
  void WriteSound(int round) {
    SaverManager::DeleteAll();
    fs::remove(AsideOf("plain"));
    fs::remove(AsideOf("mixed"));
    fs::remove(AsideOf("cubes"));
    *Saver().Load<Ledger>("plain") = SoundLedger(round);
    *Saver().Load<Ledger>("mixed", SaverType::Encraypted) = SoundLedger(round + 1);
    Saver().LoadTransform("cubes", Cubes());
    for (const char* name : {"plain", "mixed", "cubes"})
      Saver().GetSaver(name)->SaveImmediatelyInMain();
    Restart();
  }

  static Ledger SoundLedger(int round) {
    Ledger ledger;
    ledger.coins = 100 + round;
    ledger.owner = "Ana Lima";
    return ledger;
  }

  // Whether the ledger loaded as it was written. One that was set aside must load new.
  static bool LoadsSound(const std::string& name, SaverType type, const Ledger& sound) {
    const Ledger loaded = *Saver().Load<Ledger>(name, type);
    if (fs::exists(AsideOf(name))) {
      EXPECT_TRUE(loaded == Ledger{}) << name << " was set aside but not loaded anew";
    }
    return loaded == sound;
  }

  // Transforms that cannot be read are raised to the caller rather than logged.
  bool LoadsSoundCubes() {
    try {
      return Saver().LoadTransform("cubes", Cubes()).size() == kCubes;
    } catch (const VeGameException& error) {
      raised_ = error.what();
      return false;
    }
  }

  std::string raised_;

  // Made anew after each start, as the game makes its cubes.
  static std::shared_ptr<TransformSaver::Nodes> Cubes() {
    auto nodes = std::make_shared<TransformSaver::Nodes>();
    for (size_t index = 0; index < kCubes; ++index) {
      nodes->push_back(Node::Create("Cube"));
      nodes->back()->SetLocalPosition({static_cast<float>(index), 2.f});
    }
    return nodes;
  }

  static constexpr size_t kCubes = 5;
};

TEST_F(SaveFilesDamageTest, ADamagedFileIsSetAsideAndTheRestLoad) {
  Random random(41);
  int setAside = 0;
  int taken = 0;
  for (int round = 0; round < Rounds(); ++round) {
    for (const char* victim : {"plain", "mixed", "cubes"}) {
      for (const bool cut : {true, false}) {
        const std::string what =
            fmt::format("{} {} in round {}", victim, cut ? "cut" : "scrambled", round);
        SCOPED_TRACE(what);
        WriteSound(round);
        raised_.clear();
        const std::string sound = ReadFile(FileOf(victim)).value_or("");
        const std::string damaged = Damaged(sound, cut, random);
        ASSERT_TRUE(WriteFile(FileOf(victim), damaged));
        Restart();

        std::map<std::string, bool> loaded{
            {"plain", LoadsSound("plain", SaverType::File, SoundLedger(round))},
            {"mixed", LoadsSound("mixed", SaverType::Encraypted, SoundLedger(round + 1))},
            {"cubes", LoadsSoundCubes()}};
        for (const auto& [name, whole] : loaded) {
          EXPECT_TRUE(name == victim || whole) << name << " was lost";
        }
        const bool wasSetAside = fs::exists(AsideOf(victim));
        if (wasSetAside) {
          ++setAside;
          EXPECT_EQ(ReadFile(AsideOf(victim)), damaged) << "the damaged file was changed";
          EXPECT_TRUE(Logged("JsonServer Load Error") ||
                      raised_.find("Transform File Is Damaged") != std::string::npos);
        } else {
          ++taken;
        }

        // The framework goes on: a new value is saved and read back, and the damaged file stays.
        if (std::string_view(victim) != "cubes") {
          const SaverType type =
              std::string_view(victim) == "plain" ? SaverType::File : SaverType::Encraypted;
          Saver().Load<Ledger>(victim, type)->coins = 7;
          Saver().GetSaver(victim)->SaveImmediatelyInMain();
          Restart();
          EXPECT_EQ(Saver().Load<Ledger>(victim, type)->coins, 7);
        }
        if (!wasSetAside) continue;
        EXPECT_EQ(ReadFile(AsideOf(victim)), damaged) << "the damaged file was overwritten";
        if (HasFailure()) return;
      }
    }
  }
  std::printf("save files: %d set aside, %d read as they now stand\n", setAside, taken);
}

}  // namespace
}  // namespace plinkora::framework
