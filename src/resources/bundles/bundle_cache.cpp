/*
 * Keeps bundles as files whose names encode what they hold. Reading and pruning derive the same
 * path from a list entry as storing did, so a changed version or CRC simply misses the old file,
 * which the next pruning removes.
 */
#include "resources/bundles/bundle_cache.h"

#include <fmt/format.h>

#include <set>

#include "core/io/compression.h"
#include "core/io/file.h"
#include "core/io/untrusted.h"
#include "core/log.h"

namespace velmor {

namespace fs = std::filesystem;

constexpr Logger kLog("G");

bool BundleCache::Matches(const AssetBundleInfo& info, std::string_view bytes) {
  // Comparing the sizes first spares the CRC for a copy of the wrong length.
  return std::ssize(bytes) == info.Size && Crc32(AsBytes(bytes)) == info.Crc;
}

std::optional<std::string> BundleCache::Read(const AssetBundleInfo& info) const {
  try {
    auto bytes = ReadFileText(PathOf(info));
    if (bytes && Matches(info, *bytes)) return bytes;
  } catch (const std::system_error& error) {
    // A read error counts as a missing copy, so the caller can download the bundle again.
    kLog.Warn("The cached bundle {} cannot be read: {}", info.Name, error.what());
  }
  return std::nullopt;
}

void BundleCache::Store(const AssetBundleInfo& info, std::string_view bytes) const {
  CreateFolder(_folder);
  WriteFileAtomically(PathOf(info), bytes, FileAccess::Public);
}

void BundleCache::KeepOnly(const std::vector<AssetBundleInfo>& bundles) const {
  std::set<fs::path> wanted;
  for (const AssetBundleInfo& info : bundles) wanted.insert(PathOf(info));
  // The files are collected before the first removal, so deleting does not disturb the directory
  // walk. A file that cannot be removed is only logged.
  for (const fs::path& file : Files()) {
    std::error_code error;
    if (!wanted.contains(file) && !fs::remove(file, error)) kLog.Warn("{}: {}", file.string(), error.message());
  }
}

void BundleCache::LogState(int64_t totalBundleSize) const {
  std::error_code ignored;
  uintmax_t occupied = 0;
  for (const fs::path& file : Files()) occupied += fs::file_size(file, ignored);
  kLog.Info("Cashing info : enabled={0}", fs::is_directory(_folder, ignored));
  // Only a figure for the log, twice the size of the list; storing enforces no limit.
  kLog.Info("Cashing info : maximumAvailableDiskSpace={0}", 2 * static_cast<uint64_t>(totalBundleSize));
  // Asks about the parent, since the folder itself does not exist until something is stored.
  kLog.Info("Cashing info : spaceFree={0}", fs::space(_folder.parent_path(), ignored).available);
  kLog.Info("Cashing info : spaceOccupied={0}", occupied);
  kLog.Info("Cashing info : expirationDelay={0}", "never");
}

fs::path BundleCache::PathOf(const AssetBundleInfo& info) const {
  // For example, name `ui`, version 3 and CRC 0xbeef give `ui@3-0000beef`.
  return SafeChildPath(_folder, fmt::format("{}@{}-{:08x}", info.Name, info.Version, info.Crc));
}

std::vector<fs::path> BundleCache::Files() const {
  std::vector<fs::path> files;
  std::error_code missingFolder;
  // With the error code, a folder that does not exist yet gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(_folder, missingFolder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace velmor
