#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace velmor {

// A bundle in memory: a ZIP archive whose entries are read by name. Nothing in it is ever written to the disk.
class AssetBundle {
 public:
  // Null when the bytes are not an archive.
  static std::unique_ptr<AssetBundle> Open(std::string bytes);

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;
  ~AssetBundle();

  // None when there is no such entry, or it is damaged or implausibly large.
  std::optional<std::string> Read(const std::string& name) const;

 private:
  explicit AssetBundle(std::string bytes) : _bytes(std::move(bytes)) {}

  std::string _bytes;
  zip* _archive = nullptr;
};

}  // namespace velmor
