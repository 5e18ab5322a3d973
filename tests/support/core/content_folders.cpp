#include "support/core/content_folders.h"

namespace velmor {

std::filesystem::path SourceFolder() { return VELMOR_SOURCE_DIR; }

std::filesystem::path PackedContentFolder() { return std::filesystem::path(VELMOR_BINARY_DIR) / "content"; }

}  // namespace velmor
