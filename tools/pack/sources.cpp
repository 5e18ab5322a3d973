/*
 * Reads source files whole into memory and lists folders in a fixed order.
 */
#include "pack/sources.h"

#include <algorithm>

#include "core/io/file.h"

namespace velmor::pack {

namespace fs = std::filesystem;

SourceFile SourceFile::Read(const fs::path& path) {
  auto bytes = ReadFileText(path);
  // An unreadable file stops the run instead of being left out of the package.
  if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
  return {path, std::move(*bytes)};
}

std::vector<SourceFile> ReadTree(const fs::path& folder) {
  std::vector<SourceFile> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(SourceFile::Read(entry.path()));
  }
  // Directory iteration has no guaranteed order, and sorting makes every run see the files alike.
  std::ranges::sort(files, {}, &SourceFile::Path);
  return files;
}

std::vector<std::string> SubFolders(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace velmor::pack
