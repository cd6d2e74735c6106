#pragma once

#include <filesystem>

namespace plinkora {

// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's
// saves. The system lifts the lock when the process ends, however it ends.
class DataFolderLock {
 public:
  // Makes the folder. Throws std::runtime_error when another copy holds it.
  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace plinkora
