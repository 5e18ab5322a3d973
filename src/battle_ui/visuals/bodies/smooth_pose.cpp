#include "battle_ui/visuals/bodies/smooth_pose.h"

#include "core/time/frame_time.h"

namespace velmor {
namespace {

constexpr float kLongestStride = 2.5f;

}  // namespace

void SmoothPose::Reset(const Pose& pose) {
  _from = _to = pose;
  _stepTime = G::Time().FixedTime();
}

Pose SmoothPose::Follow(const Pose& latest) {
  const FrameTime& time = G::Time();
  if (time.FixedTime() != _stepTime) {
    // After several steps in one frame, the last of them is taken to have begun that far along the way.
    const float start = 1 - time.FixedDeltaTime / (time.FixedTime() - _stepTime);
    _from = {Lerp(_to.Position, latest.Position, start), Slerp(_to.Rotation, latest.Rotation, Clamp01(start))};
    _to = latest;
    _stepTime = time.FixedTime();
    if (Distance(_from.Position, _to.Position) > kLongestStride) _from = _to;
  }
  const float fraction = time.FixedStepFraction();
  return {Lerp(_from.Position, _to.Position, fraction), Slerp(_from.Rotation, _to.Rotation, fraction)};
}

}  // namespace velmor
