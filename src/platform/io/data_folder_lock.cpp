#include "platform/io/data_folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plinkora {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  // A folder that cannot be made needs no lock; the stored settings will warn about it.
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  descriptor_ = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("another copy of the game is already using " + dataDir.string());
  }
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace plinkora
