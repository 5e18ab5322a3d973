#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/io/file.h"

namespace velmor {

// Appends lines to a text file, for the developer tools that measure load times. The file is closed after every line,
// so it can be read while the game runs. A failure throws std::system_error.
class FileLogger {
 public:
  FileLogger(const std::filesystem::path& dirPath, std::string_view fileName) : _filePath(dirPath / fileName) {
    CreateFolder(dirPath);
  }

  void WriteLine(std::string_view value) const { AppendToFile(_filePath, std::string(value) + '\n'); }

 private:
  std::filesystem::path _filePath;
};

}  // namespace velmor
