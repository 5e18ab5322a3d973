#pragma once

#include "core/records/record.h"

namespace velmor {

// The namespace of the rows of the data tables, of `Goods` and of the timed events, as the server's code names them: a
// news event's full name is "GameCommon.Data.FestivalNews". Builds before wrote "velmor" in its place, which a "$type"
// may still name.
inline constexpr RecordNamespace kDataNamespace{"GameCommon.Data", kDefaultRecordNamespace};

}  // namespace velmor
