#include "core/time/frame_time.h"

#include <algorithm>

namespace velmor {
namespace {

// After a stall the game slows down for a moment instead of burying the next frame in fixed steps.
constexpr float kLongestFrame = 1.0f / 3;
// Keeps two frames of 1/60 s from falling a rounding error short of a step of 1/30 s.
constexpr double kStepTolerance = 1e-6;

}  // namespace

float FrameTime::FixedStepFraction() const {
  return std::clamp(static_cast<float>(_time - _fixedTime) / FixedDeltaTime, 0.0f, 1.0f);
}

void FrameTime::BeginFrame(float realSeconds) {
  ++_frameCount;
  _realDeltaTime = realSeconds;
  _realTime += realSeconds;
  _deltaTime = std::min(realSeconds, kLongestFrame) * TimeScale;
  _time += _deltaTime;
}

bool FrameTime::TakeFixedStep() {
  if (FixedDeltaTime <= 0 || _fixedTime + FixedDeltaTime > _time + kStepTolerance) return false;
  _fixedTime += FixedDeltaTime;
  return true;
}

}  // namespace velmor
