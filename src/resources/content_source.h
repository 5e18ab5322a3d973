// Where the engine's files come from. A name that starts with a resource category is read from wherever that category
// lies; anything else is built in, and so is there from the first frame.
#pragma once

#include <filesystem>

#include "engine/scene/asset_source.h"

namespace velmor {

class ContentSource : public AssetSource {
 public:
  // The packer's output folder.
  explicit ContentSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view file) override;

  std::filesystem::path PackagedBundlesFolder() const { return _folder / "bundles"; }

 private:
  std::optional<std::string> ReadBuiltIn(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
};

}  // namespace velmor
