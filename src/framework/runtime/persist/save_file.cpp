#include "framework/runtime/persist/save_file.h"

#include <utility>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/thread_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

struct SaveFileTable {
  ExDictionary<std::string, std::shared_ptr<SaveFile>> byPath;
};

}  // namespace

SaveFile& SaveFile::At(const std::filesystem::path& path) {
  auto& file = EngineOwned<SaveFileTable>().byPath.GetOrAdd(path.string());
  if (!file) file = std::make_shared<SaveFile>(path);
  return *file;
}

void SaveFile::WaitForAllWrites() {
  for (const auto& [path, file] : EngineOwned<SaveFileTable>().byPath) file->WaitForWrites();
}

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

void SaveFile::WriteInBackground(std::string bytes) {
  ThreadManager& threads = ModuleHub::Thread();
  {
    const std::lock_guard lock(mutex_);
    waiting_ = std::move(bytes);
    if (std::exchange(draining_, true)) return;
  }
  threads.RunAsync([self = shared_from_this()] { self->Drain(); });
}

void SaveFile::WriteNow(const std::string& bytes) {
  WaitForWrites();
  const bool written = WriteFile(path_, bytes);
  const std::lock_guard lock(mutex_);
  lastWriteFailed_ = !written;
  if (!written) ThrowWriteFailure();
}

bool SaveFile::lastWriteFailed() const {
  const std::lock_guard lock(mutex_);
  return lastWriteFailed_;
}

void SaveFile::WaitForWrites() {
  std::unique_lock lock(mutex_);
  drained_.wait(lock, [this] { return !draining_; });
}

void SaveFile::Drain() {
  std::unique_lock lock(mutex_);
  while (const auto bytes = std::exchange(waiting_, std::nullopt)) {
    lock.unlock();
    const bool written = WriteFile(path_, *bytes);
    lock.lock();
    lastWriteFailed_ = !written;
  }
  draining_ = false;
  drained_.notify_all();
  if (lastWriteFailed_) ThrowWriteFailure();
}

void SaveFile::ThrowWriteFailure() const { QLogger::ToEx("Can Not Write " + path_.string()); }

}  // namespace plinkora::framework
