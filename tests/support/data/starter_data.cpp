/*
 * Feeds a DataLoader from the JSON tables in the source tree. The loader reports trouble through a
 * callback, so the message is kept until Load returns and is thrown from there.
 */
#include "support/data/starter_data.h"

#include <fmt/format.h>

#include "core/io/file.h"
#include "data/loading/data_loader.h"
#include "support/core/content_folders.h"

namespace velmor {

void LoadStarterTables() {
  std::string failure;
  DataLoader loader;
  loader.OnLoad = [](const std::string& name) -> DocumentData {
    const std::optional<std::string> text = ReadFileText(SourceFolder() / "content/tables" / (name + ".json"));
    return text ? DocumentData(*text) : DocumentData();
  };
  loader.OnError = [&](const std::string& name, const std::exception& error) {
    // A later error replaces an earlier one, so the exception names the last table reported.
    failure = fmt::format("{}.json: {}", name, error.what());
  };
  if (!loader.Load()) throw std::runtime_error(failure);
}

}  // namespace velmor
