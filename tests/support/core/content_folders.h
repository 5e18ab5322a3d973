#pragma once

#include <filesystem>

namespace velmor {

// The root of the repository.
std::filesystem::path SourceFolder();

// What the packer made of content/ for this build: builtin/ and bundles/.
std::filesystem::path PackedContentFolder();

}  // namespace velmor
