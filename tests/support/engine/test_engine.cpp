/*
 * Serves template text from memory and builds nodes from it.
 */
#include "support/engine/test_engine.h"

#include "engine/scene/templates/template_library.h"

namespace velmor {

std::optional<std::string> MemoryAssets::Read(std::string_view file) {
  if (const auto found = Files.find(file); found != Files.end()) return found->second;
  return Fallback ? Fallback->Read(file) : std::nullopt;
}

TestEngine::TestEngine(DisplayMode mode) : _engine(Assets, {.Window = {.Mode = mode}}) {}

Node& TestEngine::Build(std::string xml, Node* parent) {
  // The first call stores Test1.xml and the second Test2.xml, so no build replaces the text of an
  // earlier one.
  const std::string name = "Test" + std::to_string(++_builtCount);
  Assets.Files[name + ".xml"] = std::move(xml);
  return G::Templates().Instantiate(name, parent);
}

}  // namespace velmor
