/*
 * Opens a ZIP archive over bytes held in memory and reads whole entries from it with libzip.
 */
#include "resources/bundles/asset_bundle.h"

#include <zip.h>

#include "core/io/compression.h"

namespace velmor {

std::unique_ptr<AssetBundle> AssetBundle::Open(std::string bytes) {
  if (bytes.empty()) return nullptr;
  std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(bytes)));
  // libzip reads straight from this buffer without copying or freeing it, so the bytes must
  // already sit in the bundle, which outlives the archive.
  zip_source_t* source = zip_source_buffer_create(bundle->_bytes.data(), bundle->_bytes.size(), 0, nullptr);
  bundle->_archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (bundle->_archive) return bundle;
  // The archive takes over the source only when opening succeeds.
  zip_source_free(source);
  return nullptr;
}

AssetBundle::~AssetBundle() { zip_discard(_archive); }

std::optional<std::string> AssetBundle::Read(const std::string& name) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(_archive, name.c_str(), 0), zip_fclose);
  if (!entry) return std::nullopt;

  // The size that the archive claims is not trusted; reading to the end also checks the entry's CRC.
  std::string bytes;
  char block[1 << 15];
  while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
    // The sign is tested first, because a negative count marks an error and must not enter the
    // sum.
    if (count < 0 || bytes.size() + count > kMaxInflatedSize) return std::nullopt;
    bytes.append(block, count);
  }
  return bytes;
}

}  // namespace velmor
