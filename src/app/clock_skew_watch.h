#pragma once

#include "core/time/date_time.h"

namespace velmor {

// Notices when the device's clock jumps, or the machine has slept, by so much that the time shared with the server can
// no longer be trusted.
class ClockSkewWatch {
 public:
  static constexpr TimeSpan kClockSkewDetectThreshold = TimeSpan::FromMinutes(30);
  // In frames.
  static constexpr int kClockSkewDetectInterval = 30;

  // Once a frame. True once for each jump.
  [[nodiscard]] bool Update();

 private:
  int _framesLeft = 0;
  DateTime _lastTime;
};

}  // namespace velmor
