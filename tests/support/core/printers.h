#pragma once

#include <ostream>

#include "core/time/date_time.h"

// Makes a failed comparison of dates or durations show their values rather than their bytes.
namespace velmor {

inline void PrintTo(DateTime date, std::ostream* out) { *out << date.ToIsoString(); }
inline void PrintTo(TimeSpan span, std::ostream* out) { *out << span.ToString(); }

}  // namespace velmor
