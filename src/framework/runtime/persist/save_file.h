#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace plinkora::framework {

// One file that is replaced whole, so that a crash leaves the old content or the new. At most one
// worker writes it, and of the contents that wait for it only the newest is written. It is used
// from the main thread; the worker sees nothing but bytes.
class SaveFile : public std::enable_shared_from_this<SaveFile> {
 public:
  // The app's one writer of that path. It outlives the savers, since a write may outlast them.
  static SaveFile& At(const std::filesystem::path& path);
  static void WaitForAllWrites();

  explicit SaveFile(std::filesystem::path path);

  void WriteInBackground(std::string bytes);
  // Throws a VeGameException on failure.
  void WriteNow(const std::string& bytes);
  // Whether the latest write that has ended failed.
  bool lastWriteFailed() const;
  void WaitForWrites();

 private:
  void Drain();
  [[noreturn]] void ThrowWriteFailure() const;

  const std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::condition_variable drained_;
  std::optional<std::string> waiting_;
  bool draining_ = false;
  bool lastWriteFailed_ = false;
};

}  // namespace plinkora::framework
