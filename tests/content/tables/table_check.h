// The base of the checks on the starter tables. A failure names the file, the row and the field to mend.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "data/loading/table_types.h"
#include "support/data/starter_data.h"

namespace velmor {

class TableCheck : public testing::Test {
 protected:
  static void Require(bool holds, const RecordType& rowType, int id, std::string_view field, std::string_view problem);
  template <class Row>
  static void Require(bool holds, const Row& row, std::string_view field, std::string_view problem) {
    Require(holds, Row::kRecordType, row.Id, field, problem);
  }
  template <class Row>
  static void RequireRow(int id) {
    Require(Row::Table().ContainsKey(id), Row::kRecordType, id, "Id", "there must be such a row");
  }
  static void RequireRule(bool holds, std::string_view field, std::string_view problem);

  static void ForEachRow(const std::function<void(const TableType& type, int id, ConstValueRef row)>& visit);

 private:
  StarterData _data;
};

}  // namespace velmor
