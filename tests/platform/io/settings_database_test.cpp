#include "platform/io/settings_database.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace plinkora {
namespace {

using Access = SettingsDatabase::Access;

// A long game grows the log by a page or two a move; folding it in must not wait in a frame, and
// must lose nothing.
TEST(SettingsDatabase, ALongLogIsFoldedInBesideTheWriter) {
  const test::TempDir folder;
  const auto file = folder.path() / "settings.db";
  const StoredSettings::Keys keys{"board"};
  std::string last;
  {
    SettingsDatabase database(file, Access::ReadWrite);
    EXPECT_EQ(database.CheckpointsDone(), 0);
    for (int move = 0; move < 2 * WalCheckpointer::kPagesPerCheckpoint; ++move) {
      last = fmt::format("{:>5000}", move);
      database.Commit(keys, {{"board", last}});
    }
    EXPECT_GE(database.CheckpointsDone(), 1);
  }
  SettingsDatabase reopened(file, Access::ReadOnly);
  EXPECT_EQ(std::get<std::string>(reopened.ReadAll().at("board")), last);
}

}  // namespace
}  // namespace plinkora
