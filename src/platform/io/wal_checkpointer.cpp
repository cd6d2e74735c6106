#include "platform/io/wal_checkpointer.h"

#include <stdexcept>

#include <sqlite3.h>

#include "platform/core/strings.h"

namespace plinkora {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
    : connection_(nullptr, sqlite3_close_v2) {
  sqlite3* connection = nullptr;
  const std::string uri = "file:" + PercentEncode(file.string());
  const int status =
      sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
  connection_.reset(connection);
  if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
  // Closing this connection must leave the log to the writer, which folds it in when it closes.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A connection finds the log only once it has read the file.
  if (sqlite3_exec(connection, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(connection));
  }
  thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void WalCheckpointer::Note(int logPages) {
  if (logPages < kPagesPerCheckpoint) return;
  {
    const std::scoped_lock lock(mutex_);
    due_ = true;
  }
  changed_.notify_all();
}

void WalCheckpointer::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !due_ && !busy_; });
}

int64_t WalCheckpointer::checkpointsDone() const {
  const std::scoped_lock lock(mutex_);
  return done_;
}

// A passive checkpoint copies what no reader still needs and never waits for the writer; what it
// leaves is taken at the next.
void WalCheckpointer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    busy_ = true;
    lock.unlock();
    int folded = 0;
    const int status = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr,
                                                 SQLITE_CHECKPOINT_PASSIVE, nullptr, &folded);
    lock.lock();
    busy_ = false;
    if (status == SQLITE_OK && folded > 0) ++done_;
    changed_.notify_all();
  }
}

}  // namespace plinkora
