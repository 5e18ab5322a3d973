// The packed content while it is being put together. Assets are added by group, and the resource categories decide
// whether a group is built in, shares one bundle or gets a bundle for each asset.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace velmor {
class Json;
}

namespace velmor::pack {

class Package {
 public:
  // File name to bytes.
  using Files = std::map<std::string, std::string>;

  explicit Package(const Json& resourceCategories);

  // Each throws when the name is taken.
  void AddAsset(const std::string& group, const std::string& file, std::string bytes);
  void AddBuiltIn(const std::string& path, std::string bytes);
  void AddToBundle(const std::string& bundle, const std::string& file, std::string bytes);
  // Lies beside the built-in resources and the bundles, for whoever reads the content from a folder.
  void AddLoose(const std::string& path, std::string bytes);

  // Makes the folder hold exactly this package, leaving alone the files that are already right.
  void Write(const std::filesystem::path& folder) const;

 private:
  struct Destination {
    std::string LoadType;
    std::string LoadPath;
  };

  Files OutputFiles() const;

  std::map<std::string, Destination> _categories;
  Files _builtIn;
  Files _loose;
  std::map<std::string, Files> _bundles;
};

}  // namespace velmor::pack
