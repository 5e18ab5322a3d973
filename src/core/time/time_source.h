#pragma once

#include "core/time/date_time.h"

namespace velmor {

// The device's own clocks. Nothing else in the game asks the operating system for the time, so a test or a headless
// run that installs another source (`Installed<TimeSource>`) controls all of it. Game rules want `Clock` instead, which
// is corrected to the server's time.
class TimeSource {
 public:
  virtual ~TimeSource() = default;

  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC.
  virtual TimeSpan LocalOffset() const = 0;
  // Seconds since start-up; never jumps and never runs backwards.
  virtual double RealTime() const = 0;

  DateTime LocalNow() const { return (UtcNow() + LocalOffset()).WithKind(DateTimeKind::Local); }
};

namespace G {

// The installed source, or else the operating system's clocks.
const velmor::TimeSource& TimeSource();

}  // namespace G
}  // namespace velmor
