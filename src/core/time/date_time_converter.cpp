/*
 * Converts dates by their distance from the Unix epoch in UTC, and writes them as text for a
 * database.
 */
#include "core/time/date_time_converter.h"

#include "core/text/format.h"

namespace velmor::DateTimeConverter {

DateTime FromJavascript(int64_t milliseconds) {
  return (DateTime::UnixEpoch() + TimeSpan{TimeSpan::kTicksPerMillisecond} * milliseconds).ToLocalTime();
}

int64_t ToJavascript(DateTime date) {
  // Whole-number division drops the rest: 1.9 ms gives 1.
  return (date.ToUniversalTime() - DateTime::UnixEpoch()).Ticks / TimeSpan::kTicksPerMillisecond;
}

std::string ToMySqlDateTimeString(DateTime date) { return FormatDate(date, "yyyy-MM-dd H:mm:ss"); }

}  // namespace velmor::DateTimeConverter
