// Dates in the forms that web services and databases use.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace velmor::DateTimeConverter {

// From milliseconds since 1970 to the device's local time.
DateTime FromJavascript(int64_t milliseconds);
// A date of unspecified kind counts as local time.
int64_t ToJavascript(DateTime date);
// "2018-03-04 5:06:07"
std::string ToMySqlDateTimeString(DateTime date);

}  // namespace velmor::DateTimeConverter
