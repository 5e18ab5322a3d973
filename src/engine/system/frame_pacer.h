// Holds the main loop to a frame rate by sleeping, so that an idle menu does not spin a core where the display gives no
// vertical sync.
#pragma once

#include <chrono>

namespace velmor {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Frames a second; zero or less means the usual 60.
  int TargetFrameRate = 0;

  // When the frame after the one ending now should begin. A late frame is not made up for.
  Clock::time_point NextFrameTime(Clock::time_point now);

  // Call once at the end of each frame.
  void Wait();

 private:
  Clock::time_point _due;
};

}  // namespace velmor
