#include "platform/io/settings_database.h"

#include <sqlite3.h>

#include "platform/core/strings.h"

namespace plinkora {
namespace {

// Long enough for another program's quick read, too short to be felt in a frame.
constexpr int kBusyTimeoutMillis = 10;
// Forty megabytes of log.
constexpr int kMaxLogPages = 10 * WalCheckpointer::kPagesPerCheckpoint;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, int64_t value) {
  sqlite3_bind_int64(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, double value) {
  sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::filesystem::path& file, Access access)
    : connection_(nullptr, sqlite3_close_v2),
      store_(nullptr, sqlite3_finalize),
      erase_(nullptr, sqlite3_finalize) {
  // Even reading a write-ahead-logged file needs a writable folder, unless it is called immutable.
  const bool writable = access == Access::ReadWrite;
  const std::string uri = "file:" + PercentEncode(file.string()) + (writable ? "" : "?immutable=1");
  const int mode = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(uri.c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
  connection_.reset(connection);
  if (status != SQLITE_OK) FailWithLastError();
  sqlite3_busy_timeout(connection, kBusyTimeoutMillis);

  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (Step(check.get()) && ColumnText(check.get(), 0) != "ok") {
    Fail(ReplaceAll(ColumnText(check.get(), 0), "\n", " "), true);
  }
  sqlite3_reset(check.get());
  if (!writable) return;

  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
  store_ = Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
  erase_ = Prepare("DELETE FROM settings WHERE key = ?");
  CheckpointAside(file);
}

// The hook takes the place of SQLite's own checkpoints after a commit. Without a second
// connection the writer goes on checkpointing by itself, in the frame that commits.
void SettingsDatabase::CheckpointAside(const std::filesystem::path& file) {
  try {
    checkpointer_ = std::make_unique<WalCheckpointer>(file);
  } catch (const std::runtime_error&) {
    return;
  }
  sqlite3_wal_hook(connection_.get(), NoteCommit, checkpointer_.get());
}

// Should the thread fall far behind, the writer takes a turn, as it would without one.
int SettingsDatabase::NoteCommit(void* checkpointer, sqlite3* connection, const char* database,
                                 int logPages) {
  static_cast<WalCheckpointer*>(checkpointer)->Note(logPages);
  if (logPages >= kMaxLogPages) {
    sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  return SQLITE_OK;
}

int64_t SettingsDatabase::CheckpointsDone() {
  if (!checkpointer_) return 0;
  checkpointer_->WaitUntilIdle();
  return checkpointer_->checkpointsDone();
}

StoredSettings::Values SettingsDatabase::ReadAll() {
  StoredSettings::Values values;
  const Statement rows = Prepare("SELECT key, value FROM settings WHERE value IS NOT NULL");
  while (Step(rows.get())) {
    StoredSettings::Value& value = values[ColumnText(rows.get(), 0)];
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        value = static_cast<int64_t>(sqlite3_column_int64(rows.get(), 1));
        break;
      case SQLITE_FLOAT:
        value = sqlite3_column_double(rows.get(), 1);
        break;
      default:
        value = ColumnText(rows.get(), 1);
    }
  }
  return values;
}

void SettingsDatabase::Commit(const StoredSettings::Keys& keys,
                              const StoredSettings::Values& values) {
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      Write(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SettingsDatabase::Write(const std::string& key, const StoredSettings::Value* value) {
  sqlite3_stmt* statement = value ? store_.get() : erase_.get();
  sqlite3_reset(statement);
  Bind(statement, 1, key);
  if (value) std::visit([statement](const auto& held) { Bind(statement, 2, held); }, *value);
  Step(statement);
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    FailWithLastError();
  }
  return {statement, sqlite3_finalize};
}

void SettingsDatabase::Execute(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    FailWithLastError();
  }
}

bool SettingsDatabase::Step(sqlite3_stmt* statement) {
  const int status = sqlite3_step(statement);
  if (status != SQLITE_ROW && status != SQLITE_DONE) FailWithLastError();
  return status == SQLITE_ROW;
}

void SettingsDatabase::Fail(const std::string& message, bool damaged) {
  // Closing would fold the log into the file, and a damaged file is to be kept as it was found.
  if (damaged) {
    sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    checkpointer_.reset();
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  throw Error(message, damaged);
}

void SettingsDatabase::FailWithLastError() {
  // Our statements are fixed, so a plain SQL error means that the table is not the one we made.
  const int code = sqlite3_errcode(connection_.get());
  Fail(sqlite3_errmsg(connection_.get()),
       code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

}  // namespace plinkora
