#pragma once

#include "data/loading/table_types.h"

namespace velmor {

// Copies the partial table's members from the rows that `loader` gives into the live rows with the same ids, and
// touches nothing else. A row that the live table lacks is an error.
void MergePartialTable(ITessary<int>& table, const PartialTableType& partial, const TessaryLoader<int>& loader);

}  // namespace velmor
