/*
 * Compares the wall clock with its value at the previous look, once every 30 calls, and reports a
 * gap of over 30 minutes either way.
 */
#include "app/clock_skew_watch.h"

#include "core/log.h"
#include "core/time/time_source.h"

namespace velmor {
namespace {

constexpr Logger kLog("Application");

}  // namespace

bool ClockSkewWatch::Update() {
  if (_framesLeft > 1) {
    --_framesLeft;
    return false;
  }
  // Zero occurs only on the first look, as the countdown stops at 1.
  const bool isFirstLook = std::exchange(_framesLeft, kClockSkewDetectInterval) == 0;
  const DateTime now = G::TimeSource().UtcNow();
  const DateTime before = std::exchange(_lastTime, now);
  const TimeSpan difference = now > before ? now - before : before - now;
  if (isFirstLook || difference <= kClockSkewDetectThreshold) return false;

  kLog.Warn("Clock skewed: Duration={0}", difference.ToString());
  return true;
}

}  // namespace velmor
