// Makes the assets that take time to make, side by side, and only those whose source has changed since the last run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack/package.h"

namespace velmor::pack {

struct AssetRecipe {
  std::string Group;
  std::string File;
  // Everything that the result depends on.
  std::string Input;
  // Runs on a worker thread.
  std::function<std::string(const std::string& input)> Build;
};

void BuildAssets(const std::vector<AssetRecipe>& recipes, const std::filesystem::path& cache, Package& package);

}  // namespace velmor::pack
