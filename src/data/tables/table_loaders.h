#pragma once

#include "core/records/json.h"
#include "data/tables/tessary.h"

// The loaders that fill a table from a JSON array of records or from a packed table file. With `delayedLoad` each
// record is only turned into a row when that row is first read. A pack's dates are read as the device's local times.
//
// A patch record stands for a whole row, so what it leaves out goes back to its default. The row object itself stays
// the same, and so do the members that come from partial tables, unless the record names them.
namespace velmor {

// For `ITessary::Load`.
template <class K>
TessaryLoader<K> TessaryJsonLoader(const RecordType& rowType, Json document, bool delayedLoad);
template <class K>
TessaryLoader<K> TessaryBsonPackLoader(const RecordType& rowType, Bytes pack, bool delayedLoad);

// For `ITessary::Update`. The table has to outlive the loader.
template <class K>
TessaryLoader<K> TessaryJsonPatchLoader(const ITessary<K>& referenceTable, Json patch, bool delayedLoad);
template <class K>
TessaryLoader<K> TessaryBsonPackPatchLoader(const ITessary<K>& referenceTable, Bytes pack, bool delayedLoad);

}  // namespace velmor
