// The processor time this thread has spent so far. What is timed by it does not grow when other programs share the
// processor, which the wall clock would.
#pragma once

#include <ctime>

namespace velmor {

inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace velmor
