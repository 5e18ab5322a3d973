#include "support/core/content_folders.h"

namespace velmor {
namespace {

// Found at run time, so that a build depends on nothing but its sources and can be cached.
std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

std::filesystem::path SourceFolder() { return std::filesystem::canonical(BuildFolder() / VELMOR_BUILD_TO_SOURCE); }

std::filesystem::path PackedContentFolder() { return BuildFolder() / "content"; }

}  // namespace velmor
