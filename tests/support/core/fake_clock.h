#pragma once

#include "core/service.h"
#include "core/time/clock.h"
#include "core/time/manual_time_source.h"

namespace velmor {

// While this lives the device's clocks stand still until advanced, and `Clock` starts afresh, with no correction from
// a server. By default it is noon UTC on Monday, 3 June 2024, on a device in UTC.
class FakeClock : public ManualTimeSource {
 public:
  explicit FakeClock(DateTime utcNow = DateTime::FromCalendar(2024, 6, 3, 12)) : ManualTimeSource(utcNow) {}

 private:
  Installed<TimeSource> _installed{*this};
  Service<Clock::State> _correction;
};

}  // namespace velmor
