// One way to write each kind of time span, in the player's language.
#pragma once

#include <string>

#include "core/time/date_time.h"

namespace velmor::TimeExtension {

// Only the largest unit, except that hours come with their minutes: "2d", "5h 10m", "7m", "45s".
std::string MakeTimeRemainingFormatText(TimeSpan time);
std::string MakeTimeAgoFormatText(TimeSpan time);

// "01:02:03". Whole days are left out.
std::string ToElectronicClockTimeString(TimeSpan time);
// Whole hours, or else minutes, or else seconds.
std::string SimpleTimeString(TimeSpan time);
// "25:30" from an hour on; below that minutes, and in the last minute seconds.
std::string ChestSlotTimeString(TimeSpan time);

}  // namespace velmor::TimeExtension
