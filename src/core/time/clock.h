#pragma once

#include <optional>
#include <string>

#include "core/records/record.h"
#include "core/time/date_time.h"

// The time that the client shares with the server, for every rule about chests, shops, posts and events. It is the
// device's clock corrected by what the server said in its first message; the server may also shift it or run it faster.
// The connection layer feeds it once per session and everyone else only reads it.
namespace velmor::Clock {

struct SyncData {
  DateTime SystemUtcNow;
  TimeSpan ShiftOffset;
  int Scale = 0;
  DateTime ScaleOrigin;
  std::optional<std::string> ServiceTimeZoneId;
  // Serves when the device does not know the zone.
  TimeSpan ServiceTimeBaseUtcOffset;
  VELMOR_RECORD(SyncData);
};

// Daylight saving never applies to the game's clocks.
struct TimeZone {
  std::string Id;
  TimeSpan BaseUtcOffset;
};

// The correction in force. A new one is the device's own time, with its offset cut to whole half hours.
struct State {
  State();

  // The server's UTC minus the device's.
  TimeSpan TuneOffset;
  TimeSpan ShiftOffset;
  // Multiplies the time that has passed since `ScaleOrigin`.
  int Scale = 1;
  DateTime ScaleOrigin;
  TimeZone LocalTimeZone;
  TimeZone ServiceTimeZone;
};

State& Current();

DateTime UtcNow();
// The wall clock of the service's time zone; always of kind Unspecified.
DateTime ServiceNow();
// 1900-01-01, which stands for "not set" in stored records.
constexpr DateTime ServiceMinTime() { return {599'266'080'000'000'000}; }

void UpdateSyncData(const SyncData& data);

}  // namespace velmor::Clock
