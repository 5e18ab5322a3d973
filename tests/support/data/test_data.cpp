/*
 * Fills the installed game data from JSON snippets. The constructor publishes fresh rules and a
 * new table for every table type; after that a test either publishes a whole new table in place of
 * one, or changes the current tables and rules where they stand. Each setter returns the object
 * itself, so calls can be chained.
 */
#include "support/data/test_data.h"

#include "core/records/json_helper.h"
#include "data/loading/table_types.h"
#include "data/tables/table_loaders.h"

namespace velmor {
namespace {

// Members that the JSON leaves out keep their values, so successive calls add up.
constexpr JsonReadSettings kKeepTheRest{.ResetUnmentioned = false};

}  // namespace

TestData::TestData() {
  _data->Publish(std::make_shared<GameRule>());
  _data->Publish(std::make_shared<GameRuleMatching>());
  for (const TableType& type : AllTableTypes()) _data->Publish(type.DataName(), type.Create());
}

TestData& TestData::Table(const RecordType& rowType, std::string_view json) {
  const auto table = FindTableType(rowType.Name)->Create();
  table->Load(TessaryJsonLoader<int>(rowType, Json::Parse(json), false));
  _data->Publish(GetDataTableKey(rowType), table);
  return *this;
}

TestData& TestData::Rows(const RecordType& rowType, std::string_view json) {
  ITessary<int>& table = *_data->FindTable(rowType);
  SetDirty(rowType);
  const Json records = Json::Parse(json);
  for (const Json& record : records.AsArray()) {
    // Looked up afresh for each record, so an id that comes twice in the JSON is added by its
    // first record and patched by its second.
    if (const ValueRef row = table.TryGetValue(record.At("Id").AsInt())) {
      JsonHelper::PopulateValue(record, row, kKeepTheRest);
    } else {
      table.Update(TessaryJsonPatchLoader(table, Json::Array{record}, false));
    }
  }
  return *this;
}

TestData& TestData::Rule(std::string_view json) {
  JsonHelper::PopulateObject(json, _data->Rule(), kKeepTheRest);
  return *this;
}

TestData& TestData::RuleMatching(std::string_view json) {
  JsonHelper::PopulateObject(json, _data->RuleMatching(), kKeepTheRest);
  return *this;
}

TestData& TestData::Festivals(std::string_view json) {
  _festivals->SetData(Json::Parse(json));
  return *this;
}

TestData& TestData::News(std::string_view json) {
  _festivals->SetNewsData(Json::Parse(json));
  return *this;
}

}  // namespace velmor
