/*
 * Lets mkdtemp fill in the X's of a name in place to get a unique folder, which the destructor
 * deletes.
 */
#include "support/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace velmor {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velmor-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

TempFolder::~TempFolder() {
  // Given an error code, remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace velmor
