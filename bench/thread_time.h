// The benchmarks time what this thread itself spends, so that a busy machine does not count against the game.
#pragma once

#include <ctime>

namespace velmor {

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace velmor
