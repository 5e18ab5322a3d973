/*
 * Sets up a countdown in seconds and reads the clock that its type selects.
 */
#include "core/time/active_timer.h"

#include <stdexcept>

#include "core/time/clock.h"
#include "core/time/frame_time.h"

namespace velmor {

ActiveTimer::ActiveTimer(TimerUpdateType type, float duration) : _type(type) {
  // Must precede `Start`, which already reads the clock.
  if (type == TimerUpdateType::ServerUpdate) _standardServerTime = Clock::ServiceNow();
  Start(duration);
}

float ActiveTimer::ReadClock() const {
  switch (_type) {
    case TimerUpdateType::Update:
      return G::Time().Time();
    case TimerUpdateType::FixedStepUpdate:
      return G::Time().FixedTime();
    case TimerUpdateType::IndependentUpdate:
      return G::Time().RealTime();
    case TimerUpdateType::ServerUpdate:
      // Counted from the timer's creation to keep the number small: as seconds since year 1, a
      // float would move in steps of over an hour.
      return static_cast<float>((Clock::ServiceNow() - _standardServerTime).TotalSeconds());
  }
  throw std::out_of_range("Unknown timer update type.");
}

}  // namespace velmor
