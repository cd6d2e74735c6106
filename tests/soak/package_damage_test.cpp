#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "local-backend/server.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "play/play_test.h"
#include "soak/played_player.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBuiltIn = "texts/data/4096.json";
// The tables that an English player reads; the whole file is damaged too.
constexpr const char* kTargets[] = {"config", "mission", "random", "skin", "end", "gift", "file"};

// The package's own tables, damaged in a copy of the package: the game plays on the tables that
// it keeps or fetches, says what it refused, and when no sound tables are left it tells the
// player so on the loading screen instead of hanging there.
class PackageTableDamageTest : public PlayedPlayerTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    fs::copy(FindPackageDir(), package(), fs::copy_options::recursive);
    const std::optional<std::string> builtIn = ReadFile(package() / kBuiltIn);
    ASSERT_TRUE(builtIn);
    sound_ = *builtIn;
    UsePackage(package());
  }

  fs::path package() const { return scratchDir() / "package"; }

  // A table is damaged as text inside a file that still parses; the file as bytes.
  void DamageBuiltIn(const std::string& target, bool cut, Random& random) {
    std::string damaged;
    if (target == "file") {
      damaged = Damaged(sound_, cut, random);
    } else {
      Json config = ParseJson(sound_);
      Json tables = ParseJson(config.at("controlData").get<std::string>());
      tables[target] = Damaged(tables.at(target).get<std::string>(), cut, random);
      config["controlData"] = DumpJson(tables);
      damaged = DumpJson(config);
    }
    ASSERT_TRUE(WriteFile(package() / kBuiltIn, damaged));
  }

  void RestoreBuiltIn() { ASSERT_TRUE(WriteFile(package() / kBuiltIn, sound_)); }

  // Whether the package's configuration was refused as a whole, or one of its tables.
  bool SaidItRefused(const std::string& target) const {
    return target == "file" ? Logged("Read config from local file error")
                            : Logged(fmt::format("table \"{}\"", target));
  }

  // Steps until the board is reached or the loading screen gives up; true for the board.
  bool LoadsOrGivesUp() {
    StepUntil([this] {
      return Do("node LoadingPop")["active"] == false ||
             Do("node LoadingPop/Damaged")["active"] == true;
    });
    return Do("node LoadingPop")["active"] == false;
  }

  // One damage of a seeded run, and the words that name it in a failure.
  struct Damage {
    std::string target;
    bool cut = false;
    int round = 0;
    std::string what;
  };

  // Plays `play` once for each damage of a seeded run, with a fresh data folder: every target cut
  // and then scrambled, in as many rounds as the long form asks for. It checks that no exception
  // escaped or was caught, and stops at the first damage that fails.
  template <class Play>
  void ForEachDamage(uint64_t seed, const Play& play) {
    Random random(Seed(seed));
    const int rounds = Count("PLINKORA_SOAK_TABLES", 1);
    for (int round = 0; round < rounds; ++round) {
      for (const std::string target : kTargets) {
        for (const bool cut : {true, false}) {
          const Damage damage{
              target, cut, round,
              fmt::format("{} {} in round {}", cut ? "cut" : "scrambled", target, round)};
          SCOPED_TRACE(damage.what);
          DamageBuiltIn(target, cut, random);
          fs::remove_all(dataDir());
          try {
            play(damage);
          } catch (const std::exception& fault) {
            ADD_FAILURE() << damage.what << ": " << fault.what();
          }
          EXPECT_EQ(Log::Instance().exceptionCount(), 0) << damage.what;
          StopEngine();
          if (HasFailure()) return;
        }
      }
    }
  }

  std::string sound_;
};

// A new player whose backend sends sound tables never needs the package's.
TEST_F(PackageTableDamageTest, WithTheBackendUpItsTablesServe) {
  int refused = 0;
  ForEachDamage(41, [&](const Damage& damage) {
    const local_backend::Server backend(
        {.dataDir = scratchDir() /
                    fmt::format("backend-{}-{}-{}", damage.round, damage.target, damage.cut)});
    Launch(PlayerSettings("campaign", "fill", backend.Url()));
    PlayThreeMoves(host());
    EXPECT_FALSE(Logged("Using the built-in tables")) << "the backend's tables were refused";
    if (Logged("Read config from local file error")) ++refused;
  });
  std::printf("package tables, backend up: %d files refused\n", refused);
}

// A player who has played before keeps the tables, the balances and the game that were stored.
TEST_F(PackageTableDamageTest, WithTheBackendDownTheKeptTablesServe) {
  const fs::path soundDir = scratchDir() / "sound";
  const std::string balances = KeepAPlayedPlayer(soundDir);
  const std::optional<std::string> cache = ReadFile(soundDir / kCache);
  ASSERT_TRUE(cache);

  ForEachDamage(43, [&](const Damage& damage) {
    fs::copy(soundDir, dataDir(), fs::copy_options::recursive);
    Launch(PlayerSettings("campaign", "fill", kDeadBackend));
    EXPECT_EQ(Balances(), balances) << damage.what;
    PlayThreeMoves(host());
    EXPECT_FALSE(Logged("Using the built-in tables")) << "the kept tables were refused";
    EXPECT_EQ(ReadFile(dataDir() / kCache), cache) << "the kept configuration was replaced";
  });
}

// A new player with no backend has only the package's tables. When they are refused there is
// nothing to play with: the loading screen says why, and a sound package later starts the game.
TEST_F(PackageTableDamageTest, ANewPlayerWithNoSoundTablesIsToldSo) {
  int refused = 0;
  int taken = 0;
  ForEachDamage(47, [&](const Damage& damage) {
    StartGame(PlayerSettings("organic", "fill", kDeadBackend));
    if (LoadsOrGivesUp()) {
      ++taken;
      PlayThreeMoves(host());
      return;
    }
    ++refused;
    EXPECT_TRUE(SaidItRefused(damage.target)) << damage.what;
    Do("wait 5");
    EXPECT_EQ(Do("node LoadingPop/Damaged")["active"], true) << "the word went away";
    RestoreBuiltIn();
    Launch(PlayerSettings("organic", "fill", kDeadBackend));
    PlayThreeMoves(host());
  });
  std::printf("package tables, backend down: %d refused, %d taken as they came\n", refused, taken);
}

}  // namespace
}  // namespace plinkora::soak
