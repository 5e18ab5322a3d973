#pragma once

#include <filesystem>

namespace velmor {

// Keeps a second game out of a data folder, where each would overwrite the other's save. The system lets go of the lock
// when the process ends, so a crash leaves nothing stale behind.
class DataFolderLock {
 public:
  // Creates the folder if need be. Throws when that fails or another game has it.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int _file;
};

}  // namespace velmor
