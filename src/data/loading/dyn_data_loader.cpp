#include "data/loading/dyn_data_loader.h"

#include "core/io/compression.h"
#include "core/records/bson.h"
#include "data/festivals/festival_manager.h"
#include "data/loading/data_patch.h"

namespace velmor {
namespace {

// An array at the root of a BSON document arrives as an object with the members "0", "1" and so on.
Json AsList(const Json& tree) {
  if (!tree.IsObject()) return tree;
  Json::Array list;
  for (const auto& [name, value] : tree.AsObject()) list.push_back(value);
  return list;
}

}  // namespace

Json DynDataLoader::Decode(std::span<const uint8_t> payload) { return Bson::Parse(Inflate(payload)); }

void DynDataLoader::OnDataReady(DynDataId id, const Json& tree) const {
  switch (id) {
    case DynDataId::Game:
      DataPatch::Patch(tree);
      break;
    case DynDataId::Festival:
      G::FestivalManager().SetData(AsList(tree));
      break;
    case DynDataId::FestivalNews:
      G::FestivalManager().SetNewsData(AsList(tree));
      break;
  }
  if (OnDataReadyCallback) OnDataReadyCallback(id, tree);
}

}  // namespace velmor
