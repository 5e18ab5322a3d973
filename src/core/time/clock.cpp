/*
 * Derives the shared time from the device's clock and the correction in `State`. `UpdateSyncData`
 * replaces the correction, and `UtcNow` applies it afresh on each call; `ServiceNow` adds the
 * zone's offset to that.
 */
#include "core/time/clock.h"

#include <unicode/timezone.h>

#include <memory>
#include <optional>

#include "core/math/numeric.h"
#include "core/service.h"
#include "core/time/time_source.h"

namespace velmor {

VELMOR_FIELDS(Clock::SyncData, SystemUtcNow, ShiftOffset, Scale, ScaleOrigin, ServiceTimeZoneId,
              ServiceTimeBaseUtcOffset);

namespace {

TimeSpan CutToHalfHours(TimeSpan offset) {
  constexpr int kStepMinutes = 30;
  // Saves an offset just short of a step: 329.95 minutes becomes 330.05 and gives 330, not 300.
  constexpr double kSlackMinutes = 0.1;
  // Whole half hours, cut toward zero: +5:45 becomes +5:30.
  const int minutes = FloorToInt(offset.TotalMinutes() + kSlackMinutes) / kStepMinutes * kStepMinutes;
  return TimeSpan::FromMinutes(minutes);
}

std::optional<Clock::TimeZone> FindTimeZone(const std::optional<std::string>& id) {
  if (!id) return std::nullopt;
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*id)));
  // For an id it does not know, ICU returns its "unknown" zone rather than null.
  if (!zone || *zone == icu::TimeZone::getUnknown()) return std::nullopt;
  // The raw offset leaves daylight saving out.
  return Clock::TimeZone{*id, TimeSpan::FromMilliseconds(zone->getRawOffset())};
}

}  // namespace

// The service zone copies the local offset, so `LocalTimeZone` must stay declared before it.
Clock::State::State()
    : LocalTimeZone{"Local", CutToHalfHours(G::TimeSource().LocalOffset())},
      ServiceTimeZone{"Service", LocalTimeZone.BaseUtcOffset} {}

Clock::State& Clock::Current() { return Installed<State>::GetOrDefault(); }

DateTime Clock::UtcNow() {
  const State& state = Current();
  const DateTime tuned = G::TimeSource().UtcNow() + state.TuneOffset;
  if (state.Scale == 1) return tuned + state.ShiftOffset;
  // Only the time since the origin is multiplied: at scale 2, ten minutes after it read as twenty.
  // The shift is added afterwards, unscaled.
  return state.ScaleOrigin + (tuned - state.ScaleOrigin) * state.Scale + state.ShiftOffset;
}

DateTime Clock::ServiceNow() {
  return (UtcNow() + Current().ServiceTimeZone.BaseUtcOffset).WithKind(DateTimeKind::Unspecified);
}

void Clock::UpdateSyncData(const SyncData& data) {
  State& state = Current();
  // Compares the server's stamp with the device's time at this moment, so any delay before the
  // call leaves the clock behind by as much.
  state.TuneOffset = data.SystemUtcNow - G::TimeSource().UtcNow();
  state.ShiftOffset = data.ShiftOffset;
  state.Scale = data.Scale;
  state.ScaleOrigin = data.ScaleOrigin;
  state.ServiceTimeZone =
      FindTimeZone(data.ServiceTimeZoneId).value_or(TimeZone{"Service", data.ServiceTimeBaseUtcOffset});
}

}  // namespace velmor
