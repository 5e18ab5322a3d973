// SVG sources become PNG sprites at twice their size on the canvas. Any picture may use the shapes of the kit by id.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/asset_builder.h"

namespace velmor::pack {

std::vector<AssetRecipe> PictureRecipes(const std::filesystem::path& artFolder);

// A flag for every country of `LocaleCode`, from the system's iso-flags-svg.
std::vector<AssetRecipe> FlagRecipes();

std::string Rasterise(const std::string& svg);

}  // namespace velmor::pack
