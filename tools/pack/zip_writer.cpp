/*
 * Builds a ZIP archive in memory with libzip. Files are added in the map's key order with one
 * fixed date, zip_close writes the archive into a buffer source, and ReadAll copies that out.
 */
#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace velmor::pack {
namespace {

// The format's own first day, 1 January 1980.
constexpr zip_uint16_t kDosEpoch = (1 << 5) | 1;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A bundle could not be archived.");
}

void AddFile(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The last 0 leaves the bytes with the caller. libzip reads them only in zip_close, so they must
  // live unchanged until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  Check(source);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // zip_file_add takes the source over only when it succeeds.
  if (index < 0) zip_source_free(source);
  Check(index >= 0 && zip_file_set_dostime(archive, index, 0, kDosEpoch, 0) == 0);

  // Pictures are compressed already and sounds hardly shrink.
  const bool isStored = name.ends_with(".png") || name.ends_with(".wav");
  Check(zip_set_file_compression(archive, index, isStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t status;
  Check(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
  std::string bytes(status.size, '\0');
  Check(zip_source_read(source, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()));
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string WriteZip(const std::map<std::string, std::string>& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  // Until it is closed, an exception discards the archive, which drops its reference to the
  // buffer.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Check(archive != nullptr);
  // The archive has taken our reference to the buffer.
  zip_source_keep(buffer.get());

  for (const auto& [name, bytes] : files) AddFile(archive.get(), name, bytes);
  Check(zip_close(archive.get()) == 0);
  // A successful zip_close has freed the archive, so the pointer must let go of it or zip_discard
  // would free it again.
  std::ignore = archive.release();
  return ReadAll(buffer.get());
}

}  // namespace velmor::pack
