// Reading the content folder.
#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor::pack {

struct SourceFile {
  std::filesystem::path Path;
  std::string Bytes;

  static SourceFile Read(const std::filesystem::path& path);

  // Calls `parse`, putting this file's name before whatever it throws.
  auto Blamed(auto parse) const {
    try {
      return parse();
    } catch (const std::exception& error) {
      throw std::runtime_error(Path.string() + ": " + error.what());
    }
  }
};

// Every file below the folder, in path order; none when there is no such folder.
std::vector<SourceFile> ReadTree(const std::filesystem::path& folder);

// The names of the folder's own sub-folders, in order.
std::vector<std::string> SubFolders(const std::filesystem::path& folder);

}  // namespace velmor::pack
