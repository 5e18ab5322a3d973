#pragma once

#include "core/math/numeric.h"
#include "core/time/countdown.h"

namespace velmor {

// What an `ActiveTicker` counts on.
class TickClock {
 public:
  // The current tick as a countdown sees it that has skipped this many.
  virtual int ReadTick(int skippedTicks) const = 0;
  virtual float TickSeconds() const = 0;
  virtual float ToSeconds(int ticks) const { return static_cast<float>(ticks) * TickSeconds(); }

  // Real time counted in the engine's fixed steps. The count jumps when the length of a step changes.
  static const TickClock& RealTime();

 protected:
  ~TickClock() = default;
};

// A countdown in ticks of a clock, which must outlive it. It is inactive until started. Seconds are converted once, at
// the start, by truncation at the tick length then in force. See `Countdown` for pausing and skipping.
class ActiveTicker : public Countdown<ActiveTicker, int> {
 public:
  ActiveTicker() : ActiveTicker(TickClock::RealTime()) {}
  explicit ActiveTicker(int durationTick) : ActiveTicker(TickClock::RealTime(), durationTick) {}
  explicit ActiveTicker(float durationSeconds) : ActiveTicker(TickClock::RealTime(), durationSeconds) {}
  explicit ActiveTicker(const TickClock& clock, int durationTick = 0) : _clock(&clock) { Start(durationTick); }
  ActiveTicker(const TickClock& clock, float durationSeconds) : _clock(&clock) { Start(durationSeconds); }

  using Countdown::Start;
  void Start(float durationSeconds, int skipTick = 0) {
    Start(ToInt(durationSeconds / _clock->TickSeconds()), skipTick);
  }

  int ElapsedTick() const { return Elapsed(); }
  int RemainTick() const { return Remain(); }
  int DurationTick() const { return Duration(); }
  float RemainTime() const { return _clock->ToSeconds(Remain()); }
  float DurationTime() const { return _clock->ToSeconds(Duration()); }

  int GetCurrentTick() const { return _clock->ReadTick(Skipped()); }

 private:
  friend Countdown;

  int Now() const { return GetCurrentTick(); }

  const TickClock* _clock;
};

}  // namespace velmor
