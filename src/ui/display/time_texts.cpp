/*
 * Writes time spans as text. The remaining and the "ago" texts share MakeTimeFormatText and differ
 * only in their translated formats, while the clock, simple and chest texts choose their units
 * themselves. Throughout, `Hours()` and its like give one part of the span, and the `Total` calls
 * give the whole of it.
 */
#include "ui/display/time_texts.h"

#include <cmath>

#include "core/locale/nls.h"
#include "core/text/format.h"

namespace velmor::TimeExtension {
namespace {

// Counts days as hours and drops the fraction: a day and three hours gives 27, where `Hours()`
// gives 3.
int64_t WholeHours(TimeSpan time) { return static_cast<int64_t>(time.TotalHours()); }

}  // namespace

// Mind the order of the formats: seconds come before minutes. An exact hour still uses the last
// one, with 0 minutes.
std::string MakeTimeFormatText(TimeSpan time, std::string_view fmtDays, std::string_view fmtSec,
                               std::string_view fmtMin, std::string_view fmtHourMin) {
  if (time.TotalDays() >= 1) return Format(fmtDays, time.Days());
  if (time.Hours() != 0) return Format(fmtHourMin, time.Hours(), time.Minutes());
  if (time.Minutes() != 0) return Format(fmtMin, time.Minutes());
  return Format(fmtSec, time.Seconds());
}

std::string MakeTimeRemainingFormatText(TimeSpan time) {
  return MakeTimeFormatText(time, Nls::Str("{0}일"), Nls::Str("{0}초"), Nls::Str("{0}분"), Nls::Str("{0}시간 {1}분"));
}

std::string MakeTimeAgoFormatText(TimeSpan time) {
  return MakeTimeFormatText(time, Nls::Str("{0}일 전"), Nls::Str("{0}초 전"), Nls::Str("{0}분 전"),
                            Nls::Str("{0}시간 {1}분 전"));
}

std::string ToElectronicClockTimeString(TimeSpan time) {
  return Format("{0:00}:{1:00}:{2:00}", time.Hours(), time.Minutes(), time.Seconds());
}

std::string SimpleTimeString(TimeSpan time) {
  if (WholeHours(time) > 0) return Format(Nls::Str("{0}시간"), WholeHours(time));
  if (time.Minutes() < 1) return Format(Nls::Str(" {0}초"), time.Seconds());
  return Format(Nls::Str(" {0}분"), time.Minutes());
}

std::string ChestSlotTimeString(TimeSpan time) {
  if (time.TotalHours() >= 1) return Format("{0:00}:{1:00}", WholeHours(time), time.Minutes());
  if (time.TotalMinutes() >= 1) return Format("{0}{1}", time.Minutes(), Nls::Str("분(Min)"));
  // Rounded up, so 0.4 seconds still shows 1, and 0 appears only when no time is left.
  return Format("{0}{1}", static_cast<int64_t>(std::ceil(time.TotalSeconds())), Nls::Str("초(Sec)"));
}

}  // namespace velmor::TimeExtension
