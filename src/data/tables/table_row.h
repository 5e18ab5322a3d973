#pragma once

#include <vector>

#include "core/records/record.h"
#include "data/data_namespace.h"
#include "data/tables/tessary.h"

namespace velmor {

namespace detail {
// The live table of `G::GameData()` for this row type: null, or an exception, while it is not loaded.
const ITessary<int>* FindLiveTable(const RecordType& rowType);
const ITessary<int>& GetLiveTable(const RecordType& rowType);
}  // namespace detail

// Gives a row type its table: `Unit::Table()[id]`. A row stays where it is for as long as its scene, or a battle that
// holds its set, so either may keep a reference to one (docs/data.md). A server patch changes it in place, and a reload
// leaves it behind with its old values.
template <class Row>
struct TableRow {
  static constexpr RecordNamespace kRecordNamespace = kDataNamespace;

  // Throws while the table is not loaded.
  static const Tessary<int, Row>& Table() {
    return static_cast<const Tessary<int, Row>&>(detail::GetLiveTable(Row::kRecordType));
  }
  static bool IsTableLoaded() { return detail::FindLiveTable(Row::kRecordType) != nullptr; }
};

// Rows list their flags one by one; this is the set of them.
template <class Flags>
Flags UnionOf(const std::vector<Flags>& list) {
  Flags all{};
  for (const Flags flags : list) all |= flags;
  return all;
}

}  // namespace velmor
