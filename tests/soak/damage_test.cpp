/*
 * Damages the files a player's game lives in and checks that the game still starts, plays on and
 * loses no more than the damage explains. SetUp has a bot play a game and begin another, records
 * what the player owns and copies the data folder while the engine is stopped. PlayAfter then
 * restores that copy for each case, applies one piece of damage, relaunches and records the same
 * values again for the tests to compare. A last test, which needs no engine, does the same to the
 * text of a version list.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "bot/audit.h"
#include "bot/bot.h"
#include "framework/content/patch/version_file.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "local-backend/server.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "play/play_test.h"
#include "soak/soak.h"

namespace plinkora::soak {
namespace {

namespace fs = std::filesystem;
using game::GameData;

// What a player would miss if it were lost.
struct Treasure {
  // Needs a running engine: coins and dollars are read from the live player data, the saved game
  // and the record from the stored settings.
  static Treasure Take() {
    const StoredSettings& stored = StoredSettings::Instance();
    return {stored.GetString(game::keys::kSavedGame), GameData::Instance().Coin.Value,
            GameData::Instance().Dollar.Value, stored.GetInt(game::keys::kMaxValueRecord)};
  }
  bool operator==(const Treasure&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The saved
  // game is given by its size, as its text would bury the rest.
  friend void PrintTo(const Treasure& treasure, std::ostream* out) {
    *out << fmt::format("{{saved game of {} bytes, {} coins, {} cents, record {}}}",
                        treasure.savedGame.size(), treasure.coin, treasure.dollar, treasure.record);
  }

  std::string savedGame;
  int coin = 0;
  int dollar = 0;
  int record = 0;
};

void ExecuteSql(const fs::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before sqlite3_free releases it, and the database is closed before the
  // assertion, which would return early on failure.
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(result, SQLITE_OK) << message;
}

// Gives an empty list if the database cannot be read, so the caller has to check the size.
std::vector<std::string> StoredKeys(const fs::path& database) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  // SQLite takes a plain function pointer, so the lambda captures nothing and gets the vector
  // through the void pointer. Returning 0 asks for the next row.
  sqlite3_exec(
      db, "SELECT key FROM settings ORDER BY key",
      [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0]);
        return 0;
      },
      &keys, nullptr);
  sqlite3_close(db);
  return keys;
}

// Keeps the leading share of the file: 0.5 leaves the first half, 0.0 an empty file.
void Truncate(const fs::path& file, double share) {
  fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(fs::file_size(file)) * share));
}

void Scramble(const fs::path& file, uint64_t seed) {
  std::string bytes = ReadFile(file).value_or("");
  Random random(seed);
  // The first third stays whole, so an SQLite file keeps its header and the damage lies deeper.
  // Each step is at least 1, which lets the loop end, and the fixed seed makes the damage
  // repeatable.
  for (size_t at = bytes.size() / 3; at < bytes.size(); at += random.Range(1, 64))
    bytes[at] = static_cast<char>(random.Range(0, 256));
  ASSERT_TRUE(WriteFile(file, bytes));
}

// Values of the wrong type, size or shape for any key.
const std::vector<std::string> kBadValues{
    "'garbage'", "''",      "-1",   "9223372036854775807",
    "1e308",     "x'00ff'", "NULL", "'{\"AllCubes\": [[{\"Value\": \"x\"}]]}'",
    "'[1,2'"};

// An int that the running flag may hold, other than the 1 of a game under way.
bool SaysEnded(std::string_view value) {
  // The whole text must be a number that fits an int. Of the bad values below, "-1" passes;
  // "1e308" stops at the e, and "9223372036854775807" is out of range.
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  return error == std::errc() && end == value.data() + value.size() && number != 1;
}

class DamageTest : public test::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // The backend has to be up first, because its address goes into the settings that each launch
    // uses.
    backend_ = std::make_unique<local_backend::Server>(
        local_backend::ServerOptions{.dataDir = scratchDir() / "backend"});
    settings_ = PlayerSettings("campaign", "fill", backend_->Url());
    Launch(settings_);
    bot::Bot(host(), {.seed = 3, .thinkSeconds = 0.0}).PlayGames(1);
    // One more move after the finished game leaves a saved game under way, which is what the
    // damage puts at risk.
    bot::Bot(host(), {.seed = 4, .thinkSeconds = 0.0}).PlayMove();
    // Taken while the engine runs; the copy below waits until it has stopped, so that the files
    // are no longer being written.
    sound_ = Treasure::Take();
    StopEngine();
    fs::copy(dataDir(), SoundCopy(), fs::copy_options::recursive);
  }

  // Looks for a file named after the database with something added, other than the -wal and -shm
  // files that SQLite itself keeps beside it.
  bool DatabaseWasSetAside() const {
    for (const auto& entry : fs::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("settings.db") && name != "settings.db" && !name.ends_with("-wal") &&
          !name.ends_with("-shm"))
        return true;
    }
    return false;
  }

  fs::path SoundCopy() const { return scratchDir() / "sound"; }

  // Starts from the sound folder with one thing damaged, and plays on.
  void PlayAfter(const std::string& what, const std::function<void()>& damage) {
    SCOPED_TRACE(what);
    // Each case starts from the sound copy, so damage never adds up from one case to the next.
    fs::remove_all(dataDir());
    fs::copy(SoundCopy(), dataDir(), fs::copy_options::recursive);
    // The engine is stopped here, so the next launch is the first to meet the damage.
    damage();
    try {
      Launch(settings_);
      bot::Bot bot(host(), {.seed = 5, .thinkSeconds = 0.0});
      // The moves audit the saved game; a rejected one is replaced by the first of them.
      bot.WaitForBoard();
      bot::AuditRestingBoard();
      // Recorded before the three moves, which could earn coins and change the saved game.
      before_ = Treasure::Take();
      for (int move = 0; move < 3; ++move) bot.PlayMove();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << what << ": " << fault.what();
    }
    StopEngine();
  }

  std::unique_ptr<local_backend::Server> backend_;
  std::string settings_;
  Treasure sound_;
  Treasure before_;
};

TEST_F(DamageTest, AnyStoredValueMayBeWrongAndTheRestSurvive) {
  const fs::path database = dataDir() / "settings.db";
  const std::vector<std::string> keys = StoredKeys(SoundCopy() / "settings.db");
  // Guards against a failed read, which would leave the loop below with nothing to test.
  ASSERT_GT(keys.size(), 10u);
  // Each key meets one bad value in the short form, a different one for each key.
  const size_t tries = std::min<size_t>(Count("PLINKORA_SOAK_VALUES", 1), kBadValues.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string& key = keys[k];
    for (size_t v = 0; v < tries; ++v) {
      // The offset k shifts the list from key to key: with one try, key 0 gets the first value and
      // key 10 the second, as 10 % 9 is 1. With nine tries, each key meets the full list.
      const std::string& value = kBadValues[(k + v) % kBadValues.size()];
      PlayAfter(fmt::format("{} = {}", key, value), [&] {
        // The values are SQL literals that bring their own quotes, so they go in as they are.
        ExecuteSql(database,
                   fmt::format("UPDATE settings SET value = {} WHERE key = '{}'", value, key));
      });
      // Starts from the sound values and takes over the new one where a loss is allowed, so that
      // the single comparison below still covers the other fields.
      Treasure expected = sound_;
      // Only the damaged value may be lost.
      if (key == game::keys::kSavedGame) expected.savedGame = before_.savedGame;
      // The running flag speaks for the saved game: a number other than 1 says it has ended.
      if (key == "isStartShoot" && SaysEnded(value)) expected.savedGame = before_.savedGame;
      if (key == game::keys::kCoin) expected.coin = before_.coin;
      if (key == game::keys::kDollar) expected.dollar = before_.dollar;
      if (key == game::keys::kMaxValueRecord) expected.record = before_.record;
      EXPECT_EQ(before_, expected) << key << " = " << value;
      // Also stops after a failure recorded inside PlayAfter, before it repeats for the remaining
      // keys.
      if (HasFailure()) return;
    }
  }
}

TEST_F(DamageTest, DamagedFilesAreSetAsideAndTheGamePlaysOn) {
  // The engine says so before a test can listen; the file that it kept says it too.
  constexpr std::string_view kDatabaseSetAside = "set aside";
  constexpr std::string_view kConfigRejected = "Read config from file error";
  // The text is captured by value because the returned function runs long after this call has
  // ended.
  const auto replace = [](std::string text) {
    return [text](const fs::path& file) { ASSERT_TRUE(WriteFile(file, text)); };
  };
  struct Case {
    std::string file;
    std::function<void(const fs::path&)> damage;
    // What the log must say; empty where the damage may pass unnoticed.
    std::string_view says;
  };
  // An empty file is a valid, empty SQLite database, so cutting it to nothing need not set it
  // aside.
  const std::vector<Case> cases{
      {"settings.db", [](const fs::path& file) { Truncate(file, 0.5); }, kDatabaseSetAside},
      {"settings.db", [](const fs::path& file) { Scramble(file, 1); }, kDatabaseSetAside},
      {"settings.db", replace("not a database at all"), kDatabaseSetAside},
      {"settings.db", [](const fs::path& file) { Truncate(file, 0.0); }, ""},
      {"TavoroCoreConfigKey.dat", [](const fs::path& file) { Truncate(file, 0.5); },
       kConfigRejected},
      {"TavoroCoreConfigKey.dat", [](const fs::path& file) { Scramble(file, 2); }, kConfigRejected},
      {"TavoroCoreConfigKey.dat", replace(R"({"id": "x", "eventCounters": 5, "adConfig": []})"),
       ""},
      {"TavoroCoreConfigKey.dat", replace("[]"), ""},
      {"TavoroCoreConfigKey.dat", [](const fs::path& file) { Truncate(file, 0.0); }, ""},
      {"device-id", [](const fs::path& file) { Truncate(file, 0.5); }, ""},
      {"device-id", [](const fs::path& file) { Scramble(file, 3); }, ""},
  };
  for (const Case& each : cases) {
    const auto& [file, damage, says] = each;
    ASSERT_TRUE(fs::exists(SoundCopy() / file)) << file;
    PlayAfter(file, [&] { each.damage(dataDir() / each.file); });
    // This text is a marker: it selects the search for the kept file instead of a search of the
    // log.
    if (says == kDatabaseSetAside) {
      EXPECT_TRUE(DatabaseWasSetAside()) << file;
    } else if (!says.empty()) {
      EXPECT_TRUE(Logged(says)) << file << " should have said " << says;
    }
    // A database that was set aside takes its balances with it; nothing else may.
    if (file != "settings.db") {
      EXPECT_EQ(before_, sound_) << file;
    }
  }
}

// Whatever a version list was cut or scrambled into, the lines before the damage are read whole.
TEST(VersionListDamageTest, TheLinesBeforeTheDamageSurvive) {
  const std::string sound = "ui/main|9f2c|1200\nui/skins|77aa|34000\nsounds/all|0b1d|560\n";
  const auto linesBefore = [&sound](size_t at) {
    // Counts the newlines ahead of the damage. The first one is at index 17, so damage there gives
    // 0 and damage at 18 gives 1.
    return static_cast<size_t>(std::count(sound.begin(), sound.begin() + at, '\n'));
  };
  Random random(Seed(9));
  for (size_t at = 0; at < sound.size(); ++at) {
    std::string scrambled = sound;
    // The random byte may equal the old one, which does no harm, as nothing needs to be lost.
    scrambled[at] = static_cast<char>(random.Range(0, 256));
    // Each position is tried twice: with the text cut off there, and with that one byte replaced.
    for (const std::string& damaged : {sound.substr(0, at), scrambled}) {
      framework::VersionFile::Entries entries;
      framework::VersionFile::ParseContent(damaged, entries);
      framework::VersionFile::Entries whole;
      framework::VersionFile::ParseContent(sound, whole);
      size_t kept = 0;
      for (const auto& [name, entry] : whole) {
        const framework::VersionData* read = entries.Find(name);
        // An entry counts as kept if name, hash and size all match; one whose name was altered is
        // not found.
        if (read != nullptr && read->md5Value == entry.md5Value && read->size == entry.size) ++kept;
      }
      // A lower bound, because lines after a single damaged byte may well survive too.
      EXPECT_GE(kept, linesBefore(at)) << "damaged at " << at << ": " << damaged;
    }
  }
}

}  // namespace
}  // namespace plinkora::soak
