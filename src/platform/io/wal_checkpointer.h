#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace plinkora {

// Folds a database's write-ahead log back into the file on a thread of its own, through a
// connection of its own. Checkpointing waits for the disk twice, long enough to cost a frame, and
// in write-ahead mode it may run beside the writer without holding it up.
class WalCheckpointer {
 public:
  // SQLite's own threshold, in pages of the log.
  static constexpr int kPagesPerCheckpoint = 1000;

  // Throws std::runtime_error when the file cannot be opened.
  explicit WalCheckpointer(const std::filesystem::path& file);
  // Waits for a checkpoint under way.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called after each commit with the log's length; a long log is checkpointed soon.
  void Note(int logPages);
  // Blocks until no checkpoint is due or under way.
  void WaitUntilIdle();
  // Those that folded something in.
  int64_t checkpointsDone() const;

 private:
  void Run();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool due_ = false;
  bool busy_ = false;
  bool stopping_ = false;
  int64_t done_ = 0;
  std::thread thread_;
};

}  // namespace plinkora
