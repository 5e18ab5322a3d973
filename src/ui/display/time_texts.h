// One way to write each kind of time span, in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace velmor::TimeExtension {

// Only the largest unit, except that hours come with their minutes, each in its own format: whole days from a day on,
// else hours and minutes unless there are no hours, else minutes unless there are none, else seconds.
std::string MakeTimeFormatText(TimeSpan time, std::string_view fmtDays, std::string_view fmtSec,
                               std::string_view fmtMin, std::string_view fmtHourMin);
// "2d", "5h 10m", "7m", "45s".
std::string MakeTimeRemainingFormatText(TimeSpan time);
std::string MakeTimeAgoFormatText(TimeSpan time);

// "01:02:03". Whole days are left out.
std::string ToElectronicClockTimeString(TimeSpan time);
// Whole hours, or else minutes, or else seconds.
std::string SimpleTimeString(TimeSpan time);
// "25:30" from an hour on; below that minutes, and in the last minute seconds.
std::string ChestSlotTimeString(TimeSpan time);

}  // namespace velmor::TimeExtension
