/*
 * Turns a broken table rule into a non-fatal test failure that names the place to mend, and walks
 * the rows of all tables for checks that are not tied to one row type.
 */
#include "content/tables/table_check.h"

#include <fmt/format.h>

#include "data/game_data.h"

namespace velmor {

void TableCheck::Require(bool holds, const RecordType& rowType, int id, std::string_view field,
                         std::string_view problem) {
  if (holds) return;
  const Field* declared = rowType.FindField(field);
  // A field kept in a partial table is reported under that table's file. An undeclared field gives
  // a null here and falls back to the row type's main file.
  const bool isPartial = declared && !declared->PartialTableName.empty();
  const std::string file =
      isPartial ? PartialTableType{&rowType, declared->PartialTableName}.DataName() : GetDataTableKey(rowType);
  ADD_FAILURE() << fmt::format("{}.json, row {}, {}: {}", file, id, field, problem);
}

void TableCheck::RequireRule(bool holds, std::string_view field, std::string_view problem) {
  if (!holds) ADD_FAILURE() << fmt::format("GameRule.json, {}: {}", field, problem);
}

void TableCheck::ForEachRow(const std::function<void(const TableType&, int, ConstValueRef)>& visit) {
  for (const TableType& type : AllTableTypes()) {
    const ITessary<int>& table = *G::GameData().FindTable(*type.RowType);
    for (const int id : table.Keys()) visit(type, id, table.GetValue(id));
  }
}

}  // namespace velmor
