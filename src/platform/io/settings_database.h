#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/io/stored_settings.h"
#include "platform/io/wal_checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plinkora {

// The SQLite file behind the stored settings.
class SettingsDatabase {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool isDamage)
        : std::runtime_error(message), damaged(isDamage) {}
    // The file itself is at fault, rather than the disk or the rights to it.
    bool damaged;
  };

  enum class Access { ReadWrite, ReadOnly };

  // Everything here throws Error.
  SettingsDatabase(const std::filesystem::path& file, Access access);

  StoredSettings::Values ReadAll();
  // Writes the keys in one transaction; one that `values` lacks is deleted.
  void Commit(const StoredSettings::Keys& keys, const StoredSettings::Values& values);
  // The checkpoints that the log has had off the main thread, once the one under way is done.
  int64_t CheckpointsDone();

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void CheckpointAside(const std::filesystem::path& file);
  static int NoteCommit(void* checkpointer, sqlite3* connection, const char* database,
                        int logPages);
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  // True when it gave a row.
  bool Step(sqlite3_stmt* statement);
  void Write(const std::string& key, const StoredSettings::Value* value);
  [[noreturn]] void Fail(const std::string& message, bool damaged);
  [[noreturn]] void FailWithLastError();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  Statement store_;
  Statement erase_;
  // Last, so that it has stopped before the writer folds the rest of the log in as it closes.
  std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace plinkora
