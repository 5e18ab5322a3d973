// Sound descriptions become WAV files. docs/content.md explains the notation.
#pragma once

#include <filesystem>
#include <vector>

#include "pack/asset_builder.h"

namespace velmor::pack {

std::vector<AssetRecipe> SoundRecipes(const std::filesystem::path& soundsFolder);

}  // namespace velmor::pack
