#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/entity_id.h"
#include "data/tables/tessary.h"

// Every table of the game, in loading order. To add one, declare its row type and list it in table_types.cpp.
namespace velmor {

inline constexpr std::string_view kGameRuleDataName = "GameRule";
inline constexpr std::string_view kGameRuleMatchingDataName = "GameRuleMatching";
inline constexpr std::string_view kWordListDataName = "WordCheckList";

// The name under which a table's data is asked for, registered and patched: "ChestTable". The rules go by their own
// names, "GameRule" and "GameRuleMatching".
std::string GetDataTableKey(const RecordType& rowType);

struct TableType {
  std::string DataName() const { return GetDataTableKey(*RowType); }
  // As the rows' `Id` declares it.
  EidHelper::Category IdCategory() const;

  const RecordType* RowType;
  std::shared_ptr<ITessary<int>> (*Create)();
  // The row type's own, for those that keep what they work out from their table. Null for the others.
  void (*SetDirty)();
};

// Supplies those members of another table's rows that are marked with its name.
struct PartialTableType {
  // "UnitTable_Status".
  std::string DataName() const;

  const RecordType* RowType;
  std::string_view Name;
};

std::span<const TableType> TableTypesForCommon();
// Only the server's rules read these, and the offline game, which stands in for the server.
std::span<const TableType> TableTypesForServerOnly();
std::span<const TableType> TableTypesForTutorial();
// The three lists, one after the other.
std::span<const TableType> AllTableTypes();
std::span<const PartialTableType> PartialTableTypes();

// Has the row type forget what it keeps worked out from its table, if it keeps anything: rows are about to change in
// place.
void SetDirty(const RecordType& rowType);

// By the name of the row type, which is how `Field::RefersTo` names a table. Null when there is none.
const TableType* FindTableType(std::string_view rowTypeName);

}  // namespace velmor
