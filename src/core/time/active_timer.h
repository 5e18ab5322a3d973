#pragma once

#include "core/time/countdown.h"
#include "core/time/date_time.h"

namespace velmor {

enum class TimerUpdateType {
  Update,             // The scaled time of the frame.
  FixedStepUpdate,    // The time of the last fixed step.
  IndependentUpdate,  // Real time, whatever the time scale.
  ServerUpdate,       // Service time: goes on while the game is suspended, and jumps when the clock is set.
};

// A countdown in seconds on one of four clocks, for cool-downs, progress bars and delays. It is inactive until started.
// See `Countdown` for starting, pausing and skipping.
class ActiveTimer : public Countdown<ActiveTimer, float> {
 public:
  explicit ActiveTimer(TimerUpdateType type, float duration = 0);

  float ElapsedTime() const { return Elapsed(); }
  float RemainTime() const { return Remain(); }
  float DurationTime() const { return Duration(); }

  // The clock's reading plus what has been skipped.
  float GetTime() const { return ReadClock() + Skipped(); }

 private:
  friend Countdown;

  float Now() const { return GetTime(); }
  float ReadClock() const;

  TimerUpdateType _type;
  DateTime _standardServerTime;
};

}  // namespace velmor
