/*
 * Applies patch JSON to the live game data and can build such a patch from a folder of encrypted
 * files. `Patch` hands rule objects to their rule classes and sends other members to `PatchTable`,
 * which merges a partial table, updates whole rows or puts the member into `DeferredPatches`.
 * `ApplyDeferred` later runs that list through `Patch` again, so a member whose table is still not
 * registered simply goes back on the list.
 */
#include "data/loading/data_patch.h"

#include <optional>

#include "core/guard.h"
#include "core/records/json_helper.h"
#include "data/game_data.h"
#include "data/loading/data_loader.h"
#include "data/loading/partial_table.h"
#include "data/loading/table_types.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "data/tables/table_loaders.h"

namespace velmor::DataPatch {
namespace {

template <class Type>
const Type* FindByDataName(std::span<const Type> types, const std::string& name) {
  const auto found = std::ranges::find(types, name, &Type::DataName);
  return found == types.end() ? nullptr : &*found;
}

// False when nothing was changed, for now.
bool PatchTable(const std::string& name, const Json& rows, bool delayedLoad) {
  // The name is checked before the shape, so an unknown member is ignored even when it is no
  // array.
  const PartialTableType* partial = FindByDataName(PartialTableTypes(), name);
  if (!partial && !FindByDataName(AllTableTypes(), name)) return false;
  if (!rows.IsArray()) rows.Fail("The patch of " + name + " must be an array");

  GameData& data = G::GameData();
  // A partial table is never looked up under its own name: "UnitTable_Status" finds "UnitTable",
  // whose rows it changes.
  ITessary<int>* table = data.FindRegistered(partial ? GetDataTableKey(*partial->RowType) : name);
  // A running load defers the patch even when this table is already registered.
  if (!table || data.RunningLoads > 0) {
    data.DeferredPatches.emplace_back(name, rows);
    return false;
  }
  if (partial) {
    MergePartialTable(*table, *partial, TessaryJsonLoader<int>(*partial->RowType, rows, true));
  } else {
    PatchTableGeneric(*table, rows, delayedLoad);
  }
  return true;
}

// Nothing comes back for an empty variant or for JSON that is not an array, while text that parses
// to something else throws.
std::optional<TessaryLoader<int>> PatchLoaderFor(const ITessary<int>& table, const TableData& data, bool delayedLoad) {
  if (const Json* rows = std::get_if<Json>(&data)) {
    if (rows->IsArray()) return TessaryJsonPatchLoader(table, *rows, delayedLoad);
  } else if (const std::string* text = std::get_if<std::string>(&data)) {
    Json rows = Json::Parse(*text);
    if (!rows.IsArray()) rows.Fail("The rows of " + GetDataTableKey(table.ValueType()) + " must be an array");
    return TessaryJsonPatchLoader(table, std::move(rows), delayedLoad);
  } else if (const Bytes* pack = std::get_if<Bytes>(&data)) {
    return TessaryBsonPackPatchLoader(table, *pack, delayedLoad);
  }
  return std::nullopt;
}

}  // namespace

void UpdateTableFromData(ITessary<int>& table, const TableData& data, bool delayedLoad) {
  const std::optional<TessaryLoader<int>> loader = PatchLoaderFor(table, data, delayedLoad);
  if (!loader) return;
  // The loader already exists here, so text that fails to parse throws before the row type forgets
  // anything.
  SetDirty(table.ValueType());
  table.Update(*loader);
}

void PatchTableGeneric(ITessary<int>& table, const Json& rows, bool delayedLoad) {
  UpdateTableFromData(table, rows, delayedLoad);
}

void Patch(const Json& json, bool delayedLoad) {
  GameData& data = G::GameData();
  // A member that fails half way has still refilled some rows.
  bool rowsMayHaveChanged = false;
  // Runs on a throw too, so one announcement covers whatever the members before the faulty one
  // changed.
  const ScopeExit announce([&] {
    if (rowsMayHaveChanged) data.TablesPatched();
  });

  for (const auto& [name, value] : json.AsObject()) {
    if (name == kGameRuleDataName) {
      GameRule::Patch(value);
    } else if (name == kGameRuleMatchingDataName) {
      GameRuleMatching::Patch(value);
    } else {
      // The flag is true during the call, so that a throw leaves it set. On return it falls back
      // to the real result: a deferred first member gives false || false, and one that follows a
      // changed table gives false || true.
      const bool before = std::exchange(rowsMayHaveChanged, true);
      rowsMayHaveChanged = PatchTable(name, value, delayedLoad) || before;
    }
  }
}

// The list is emptied before the patch runs, because `PatchTable` may append to it meanwhile.
void ApplyDeferred() { Patch(std::exchange(G::GameData().DeferredPatches, {})); }

// A missing file is skipped, but a name that the patch already holds throws instead of being
// overwritten.
void MakeJObjectForPatch(const std::filesystem::path& basePath, Json& patch) {
  const auto add = [&](std::string_view name, bool (Json::*hasShape)() const) {
    const std::optional<std::string> text = DataLoader::LoadEncrpytedJsonFile(basePath, name);
    if (!text) return;
    Json value = Json::Parse(*text);
    if (!(value.*hasShape)()) value.Fail(std::string(name) + " is not of the expected shape");
    if (patch.Find(name)) throw std::invalid_argument("The patch already has " + std::string(name));
    patch.Set(name, std::move(value));
  };

  add(kGameRuleDataName, &Json::IsObject);
  add(kGameRuleMatchingDataName, &Json::IsObject);
  for (const auto types : {TableTypesForCommon(), TableTypesForTutorial(), TableTypesForServerOnly()}) {
    for (const TableType& type : types) add(type.DataName(), &Json::IsArray);
  }
  for (const PartialTableType& partial : PartialTableTypes()) add(partial.DataName(), &Json::IsArray);
}

}  // namespace velmor::DataPatch
