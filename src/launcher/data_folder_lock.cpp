/*
 * Takes an exclusive `flock` on a file in the folder without waiting, and keeps the descriptor
 * open as long as the object lives, since closing it gives up the lock.
 */
#include "launcher/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "core/io/file.h"

namespace velmor {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  CreateFolder(folder);
  _file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;

  // Read before `close`, which may overwrite it.
  const int error = errno;
  if (_file >= 0) close(_file);
  if (error == EWOULDBLOCK) throw std::runtime_error("Another game is using the data folder " + folder.string());
  throw std::system_error(error, std::generic_category(), "Cannot use the data folder " + folder.string());
}

DataFolderLock::~DataFolderLock() { close(_file); }

}  // namespace velmor
