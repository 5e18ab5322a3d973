/*
 * Sleeps out whatever is left of each frame's share of a second.
 */
#include "engine/system/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace velmor {

FramePacer::Clock::time_point FramePacer::NextFrameTime(Clock::time_point now) {
  constexpr int kUsualFrameRate = 60;
  const int rate = TargetFrameRate > 0 ? TargetFrameRate : kUsualFrameRate;
  // At 50 frames a second, a due time of 100 ms gives 120, or 130 when it is already 130.
  _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / rate, now);
  return _due;
}

void FramePacer::Wait() { std::this_thread::sleep_until(NextFrameTime(Clock::now())); }

}  // namespace velmor
