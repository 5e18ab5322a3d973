// The engine's clocks, in seconds since it started. All of them stand still during a frame. The time scale speeds up
// the frame clock and multiplies the number of fixed steps, never their length.
#pragma once

#include <cstdint>

#include "core/math/numeric.h"
#include "core/service.h"

namespace velmor {

class FrameTime {
 public:
  float TimeScale = 1;
  float FixedDeltaTime = kFixedStep;

  // Scaled.
  float Time() const { return static_cast<float>(_time); }
  float DeltaTime() const { return _deltaTime; }
  // The scaled time of the last fixed step.
  float FixedTime() const { return static_cast<float>(_fixedTime); }
  // How far the frame is past the last fixed step, from 0 to 1 of a step.
  float FixedStepFraction() const;

  float RealTime() const { return static_cast<float>(_realTime); }
  float RealDeltaTime() const { return _realDeltaTime; }

  int64_t FrameCount() const { return _frameCount; }

  void BeginFrame(float realSeconds);
  // Moves the fixed clock on when a step is due.
  bool TakeFixedStep();

 private:
  double _time = 0;
  double _fixedTime = 0;
  double _realTime = 0;
  float _deltaTime = 0;
  float _realDeltaTime = 0;
  int64_t _frameCount = 0;
};

namespace G {
inline FrameTime& Time() { return Installed<FrameTime>::Get(); }
}  // namespace G

}  // namespace velmor
