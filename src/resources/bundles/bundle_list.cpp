/*
 * Parses a bundle list and returns it only after two checks have passed. Entries are checked
 * first, then dependencies. The order matters, because the dependency check compares the number of
 * settled names with the number of bundles, and a repeated name would keep the two from ever being
 * equal.
 */
#include "resources/bundles/bundle_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/io/untrusted.h"
#include "core/records/json_helper.h"

namespace velmor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int64_t kMaxBundleSize = int64_t{1} << 30;
// Dependencies are loaded by recursion.
constexpr int kMaxDependencyDepth = 32;

void CheckEntries(const std::vector<AssetBundleInfo>& bundles) {
  std::set<std::string_view> names;
  for (const AssetBundleInfo& bundle : bundles) {
    if (!IsSafeRelativePath(bundle.Name) || !names.insert(bundle.Name).second) {
      throw SerializationError(fmt::format("The bundle name \"{}\" is unsafe or repeated.", bundle.Name));
    }
    if (bundle.Size < 0 || bundle.Size > kMaxBundleSize) {
      throw SerializationError(fmt::format("The bundle {} cannot have {} bytes.", bundle.Name, bundle.Size));
    }
  }
}

// Each round settles the bundles whose dependencies are all settled. What remains is in a cycle or names a stranger.
void CheckDependencies(const std::vector<AssetBundleInfo>& bundles) {
  std::set<std::string_view> settled;
  for (int round = 0; round < kMaxDependencyDepth && settled.size() < bundles.size(); ++round) {
    // The copy of `settled` is taken once a round, so a bundle settled in this round helps others
    // only in the next. Rounds therefore count depth whatever the list order: if C needs B and B
    // needs A, then A settles in round 1, B in 2 and C in 3, and a chain of 33 is refused.
    const auto isSettled = [earlier = settled](const std::string& name) { return earlier.contains(name); };
    for (const AssetBundleInfo& bundle : bundles) {
      if (std::ranges::all_of(bundle.Dependencies, std::cref(isSettled))) settled.insert(bundle.Name);
    }
  }
  if (settled.size() < bundles.size()) throw SerializationError("A bundle's dependencies are unknown or cyclic.");
}

}  // namespace

AssetBundleListInfo DeserializeAssetBundleListInfo(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto list = JsonHelper::DeserializeObject<AssetBundleListInfo>(text);
  if (list.BundleList.empty()) throw SerializationError("The list has no BundleList.");
  CheckEntries(list.BundleList);
  CheckDependencies(list.BundleList);
  return list;
}

}  // namespace velmor
