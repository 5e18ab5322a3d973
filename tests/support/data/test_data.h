#pragma once

#include <string_view>

#include "core/service.h"
#include "data/festivals/festival_manager.h"
#include "data/game_data.h"
#include "data/loading/dyn_data_loader.h"
#include "data/loading/table_types.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"

namespace velmor {

// Game data for as long as this lives. It starts with every table empty, every rule zero and no festivals, and a test
// fills in what it needs:
//
//   TestData data;
//   data.Rule(R"({"GoldMax": 1000})").Table<Tip>(R"([{"Id": 820001, "TipText": "Hello"}])");
class TestData {
 public:
  TestData();

  // Replaces the table. A unit's stats and texts go straight into its row.
  template <class Row>
  TestData& Table(std::string_view json) {
    return Table(Row::kRecordType, json);
  }
  // Adds rows, or changes just the members that it names of rows that are there.
  template <class Row>
  TestData& Rows(std::string_view json) {
    return Rows(Row::kRecordType, json);
  }

  // Change just the members that they name.
  TestData& Rule(std::string_view json);
  TestData& RuleMatching(std::string_view json);

  // Replace the list.
  TestData& Festivals(std::string_view json);
  TestData& News(std::string_view json);

  // For changes in code: `data.Rule().GoldMax = 5`, `data.Row<Unit>(200001).Radius = 2`. The row's type forgets what
  // it worked out from its table, as it does before a patch.
  GameRule& Rule() { return _data->Rule(); }
  template <class RowType>
  RowType& Row(int id) {
    SetDirty(RowType::kRecordType);
    return const_cast<RowType&>(RowType::Table()[id]);
  }

 private:
  TestData& Table(const RecordType& rowType, std::string_view json);
  TestData& Rows(const RecordType& rowType, std::string_view json);

  Service<GameData> _data;
  Service<FestivalManager> _festivals;
  Service<DynDataLoader> _pushes;
};

}  // namespace velmor
