// Where the engine finds its content. It knows files only by name, such as "Prefabs/Curtain.xml" or
// "UiCommon/Button_02.png"; whether they come from a folder, a bundle or a test's memory is the source's business.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/service.h"

namespace velmor {

// A file that is missing or makes no sense. The text names the file and, where there are such, the line and the node.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The file's bytes, or nothing when there is no such file.
  virtual std::optional<std::string> Read(std::string_view file) = 0;

  std::string Require(std::string_view file) {
    auto bytes = Read(file);
    if (!bytes) throw ContentError(std::string(file) + ": no such file");
    return std::move(*bytes);
  }
};

namespace G {
inline AssetSource& Assets() { return Installed<AssetSource>::Get(); }
}  // namespace G

}  // namespace velmor
