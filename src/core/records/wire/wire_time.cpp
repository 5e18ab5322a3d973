/*
 * Turns spans and dates into a count and a unit, and back again. A date is reduced to its distance
 * from the Unix epoch, so it shares the span conversions in both directions. Decoding returns
 * nothing, rather than throwing, when the fields describe no representable value.
 */
#include "core/records/wire/wire_time.h"

namespace velmor::Protobuf {
namespace {

// Indexed by `Scale` from kDays to kTicks, so the order must match the enum.
constexpr int64_t kTicksPerUnit[] = {TimeSpan::kTicksPerDay,         TimeSpan::kTicksPerHour,
                                     TimeSpan::kTicksPerMinute,      TimeSpan::kTicksPerSecond,
                                     TimeSpan::kTicksPerMillisecond, 1};

}  // namespace

WireTime WireTime::From(TimeSpan span) {
  if (span == TimeSpan::MaxValue()) return {1, kExtreme};
  if (span == TimeSpan::MinValue()) return {-1, kExtreme};
  // The coarsest unit that divides the span exactly. Unrolled, each step divides by a constant.
#pragma unroll
  for (uint64_t unit = kDays; unit < kTicks; ++unit) {
    // 90 minutes fails for days and hours and becomes {90, kMinutes}; zero passes at once as {0,
    // kDays}.
    if (span.Ticks % kTicksPerUnit[unit] == 0) return {span.Ticks / kTicksPerUnit[unit], unit};
  }
  return {span.Ticks, kTicks};
}

WireTime WireTime::From(DateTime date) {
  if (date >= DateTime::MaxValue()) return From(TimeSpan::MaxValue());
  if (date <= DateTime::MinValue()) return From(TimeSpan::MinValue());
  return From(date - DateTime::UnixEpoch());
}

std::optional<TimeSpan> WireTime::ToTimeSpan() const {
  if (Kind > static_cast<uint64_t>(DateTimeKind::Local)) return std::nullopt;
  if (Unit == kExtreme && Value == 1) return TimeSpan::MaxValue();
  if (Unit == kExtreme && Value == -1) return TimeSpan::MinValue();
  TimeSpan span;
  // The unit is tested first because it indexes the table. An extreme marker whose value is
  // neither 1 nor -1 also ends here.
  if (Unit > kTicks || __builtin_mul_overflow(Value, kTicksPerUnit[Unit], &span.Ticks)) return std::nullopt;
  return span;
}

std::optional<DateTime> WireTime::ToDateTime() const {
  const std::optional<TimeSpan> span = ToTimeSpan();
  if (!span) return std::nullopt;
  if (Unit == kExtreme) return Value > 0 ? DateTime::MaxValue() : DateTime::MinValue();
  // Compared before adding, so the sum below cannot overflow.
  if (span->Ticks < -DateTime::kUnixEpochTicks || span->Ticks > DateTime::kMaxTicks - DateTime::kUnixEpochTicks) {
    return std::nullopt;
  }
  return DateTime{DateTime::kUnixEpochTicks + span->Ticks, static_cast<DateTimeKind>(Kind)};
}

}  // namespace velmor::Protobuf
