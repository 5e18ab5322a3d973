// The timelines behind the tween handles. One can be moved to any moment, forwards or back, which is all that delays,
// loops, completion and nesting need. Only the tween machinery uses this header.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ref.h"
#include "engine/animation/tween.h"

namespace velmor {

class TweenState {
 public:
  Ease Curve = Ease::OutQuad;
  float Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  bool IsPaused = false;
  // A sequence moves it instead of the clock.
  bool IsNested = false;
  std::function<void()> OnComplete;
  // Told whether the tween had completed.
  std::function<void(bool)> OnKill;

  TweenState(Lifetime target, float duration) : _duration(std::max(duration, 0.0f)), _target(target) {}
  virtual ~TweenState() = default;

  // With the delay and all loops; an endless loop counts once.
  float Length() const { return Delay + _duration * static_cast<float>(std::max(Loops, 1)); }
  bool IsKilled() const { return _isKilled; }
  bool IsFinished() const { return _isFinished; }
  virtual bool HasLostTarget() const { return _target.IsExpired(); }

  void Advance(float seconds);
  void Complete();
  virtual void Kill();
  // Before the delay is over, one that has begun shows its start and one that has not does nothing.
  void Seek(double position);

 protected:
  virtual void Begin() {}
  virtual void Show(float /*progress*/) {}
  virtual void Rewind() {}

  float _duration;

 private:
  void MoveTo(double position);
  void ShowLoop(int loop, float fraction);
  bool CanGoOn() const { return !_isKilled && !HasLostTarget(); }

  Lifetime _target;
  double _position = 0;
  int _loop = 0;
  bool _hasBegun = false;
  bool _isFinished = false;
  bool _isKilled = false;
};

class SequenceState final : public TweenState {
 public:
  explicit SequenceState(Lifetime owner) : TweenState(owner, 0) { Curve = Ease::Linear; }

  void Add(std::shared_ptr<TweenState> tween, bool join);

  bool HasLostTarget() const override;
  void Kill() override;

 private:
  struct Step {
    float Start;
    std::shared_ptr<TweenState> Tween;
  };

  void Show(float progress) override;
  void Rewind() override;

  std::vector<Step> _steps;
  float _shownTime = 0;
};

}  // namespace velmor
