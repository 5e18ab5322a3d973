/*
 * Overlays the fields marked for one partial table onto live rows, one loaded row at a time, so
 * rows merged before an unknown id stay changed when it throws.
 */
#include "data/loading/partial_table.h"

#include <fmt/format.h>

#include "core/records/reflection.h"

namespace velmor {

void MergePartialTable(ITessary<int>& table, const PartialTableType& partial, const TessaryLoader<int>& loader) {
  loader([&](int id, const TessaryLoadData<int>& data) {
    // The server's patch may be older or newer than our tables.
    if (!table.ContainsKey(id)) throw SerializationError(fmt::format("Key: {}", id));
    // The loader gives either a finished row or a function that builds it.
    const UntypedRow source = data.Value ? data.Value : data.LazyLoader(id);
    const ValueRef row = table.GetValue(id);
    for (const Field& field : partial.RowType->Fields()) {
      if (field.PartialTableName == partial.Name) CopyValue(field.In(row.Data), field.In(source.get()));
    }
  });
}

}  // namespace velmor
