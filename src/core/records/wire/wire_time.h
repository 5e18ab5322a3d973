// The message in which dates and durations travel: a count of the largest unit that divides the span exactly. A date
// is its span since 1970-01-01, as it stands, and the two extreme values have a marker of their own.
#pragma once

#include <optional>

#include "core/time/date_time.h"

namespace velmor::Protobuf {

struct WireTime {
  static constexpr uint32_t kValueField = 1;
  static constexpr uint32_t kScaleField = 2;
  static constexpr uint32_t kKindField = 3;

  enum Scale : uint64_t { kDays, kHours, kMinutes, kSeconds, kMilliseconds, kTicks, kExtreme = 15 };

  int64_t Value = 0;
  uint64_t Unit = kDays;
  uint64_t Kind = 0;

  static WireTime From(TimeSpan span);
  static WireTime From(DateTime date);
  // Nothing for an unknown unit, marker or kind, or a value out of range.
  std::optional<TimeSpan> ToTimeSpan() const;
  std::optional<DateTime> ToDateTime() const;
};

}  // namespace velmor::Protobuf
