// Turns what a designer edits into what the game loads: the built-in resources, the bundles and their list.
// The same sources always give the same bytes. docs/content.md describes both sides.
#pragma once

#include <filesystem>

namespace velmor::pack {

struct Folders {
  std::filesystem::path Source;
  std::filesystem::path Output;
  // Keeps rasterised pictures and synthesised sounds between runs.
  std::filesystem::path Cache;
};

// Throws, naming the file at fault, before it has changed the output.
void PackContent(const Folders& folders);

}  // namespace velmor::pack
