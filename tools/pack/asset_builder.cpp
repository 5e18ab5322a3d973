/*
 * Runs the recipes on a pool of threads, each result coming either from the cache folder or from
 * the recipe's Build, and then adds them all to the package.
 */
#include "pack/asset_builder.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <thread>

#include "core/io/file.h"
#include "pack/sources.h"

namespace velmor::pack {
namespace {

// A cache entry is the input's hash followed by what was built from it.
std::string BuildOrRecall(const AssetRecipe& recipe, const std::filesystem::path& cache) {
  const auto entryPath = cache / recipe.Group / (recipe.File + ".cached");
  const std::string stamp = fmt::format("{:016x}", std::hash<std::string>()(recipe.Input));
  // The stamp is always 16 hex digits, so cutting off its length leaves exactly the built bytes. A
  // changed input gives another stamp, and the entry is overwritten.
  if (const auto entry = ReadFileText(entryPath); entry && entry->starts_with(stamp))
    return entry->substr(stamp.size());

  const SourceFile source{.Path = recipe.Group + "/" + recipe.File};
  std::string bytes = source.Blamed([&] { return recipe.Build(recipe.Input); });
  WriteFileAtomically(entryPath, stamp + bytes, FileAccess::Public);
  return bytes;
}

}  // namespace

void BuildAssets(const std::vector<AssetRecipe>& recipes, const std::filesystem::path& cache, Package& package) {
  std::vector<std::string> results(recipes.size());
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, and at least one worker is needed.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each index is handed out once, so no two threads write the same result and no lock is
      // needed.
      for (size_t i = next++; i < recipes.size(); i = next++) results[i] = BuildOrRecall(recipes[i], cache);
    });
  }
  // Waits for the worker and rethrows what a Build threw, before anything is added.
  for (auto& worker : workers) worker.get();
  for (size_t i = 0; i < recipes.size(); ++i)
    package.AddAsset(recipes[i].Group, recipes[i].File, std::move(results[i]));
}

}  // namespace velmor::pack
