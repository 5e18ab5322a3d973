#pragma once

#include "core/time/time_source.h"

namespace velmor {

// Clocks that move only when told to. Tests use them, and so does a run without drawing, which steps the game as fast
// as the processor allows.
class ManualTimeSource : public TimeSource {
 public:
  explicit ManualTimeSource(DateTime utcNow) { SetUtcNow(utcNow); }

  // Lets time pass on both clocks.
  void Advance(TimeSpan span) {
    _utcNow += span;
    _sinceStart += span;
  }
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

  // Sets the calendar alone, as a player changing the device's date would.
  void SetUtcNow(DateTime utcNow) { _utcNow = utcNow.WithKind(DateTimeKind::Utc); }
  void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

  DateTime UtcNow() const override { return _utcNow; }
  TimeSpan LocalOffset() const override { return _localOffset; }
  double RealTime() const override { return _sinceStart.TotalSeconds(); }

 private:
  DateTime _utcNow;
  TimeSpan _localOffset;
  TimeSpan _sinceStart;
};

}  // namespace velmor
