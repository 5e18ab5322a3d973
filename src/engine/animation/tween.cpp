/*
 * Implements the handles, which hold nothing but a shared pointer to a tween's state. The setters
 * can be const because they change that state and not the handle, and they return a copy for
 * chaining. An empty handle counts as done and ignores calls, except that a tween added to an
 * empty or finished sequence is killed.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

namespace velmor {

Tween Tween::SetEase(Ease ease) const {
  if (_state) _state->Curve = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_state) _state->Delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!_state) return *this;
  // A count of -5 becomes endless, 0 becomes 1 and 3 stays 3.
  _state->Loops = count < 0 ? kLoopForever : std::max(count, 1);
  _state->Looping = type;
  return *this;
}

Tween Tween::SetCompletion(std::function<void()> action) const {
  if (!IsDone()) _state->OnComplete = std::move(action);
  return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
  // Wrapping an empty function would give one that looks callable and throws when run.
  if (!action) return SetEnding(nullptr);
  return SetEnding([action = std::move(action)](bool) { action(); });
}

Tween Tween::SetEnding(std::function<void(bool)> action) const {
  // Tests `IsKilled` and not `IsDone`, so an ending can still be set on a tween that has finished
  // but has not been killed. It replaces the earlier one.
  if (_state && !_state->IsKilled()) _state->OnKill = std::move(action);
  return *this;
}

Tween Tween::Pause() const {
  if (_state) _state->IsPaused = true;
  return *this;
}

Tween Tween::Play() const {
  if (_state) _state->IsPaused = false;
  return *this;
}

// Both work on a copy of the pointer, since a callback may assign to this very handle.
void Tween::Kill() const {
  if (const auto state = _state) state->Kill();
}

// Also one whose target has just gone, which is only killed at the next frame and would run its ending then.
void Tween::KillWithoutEnding() const {
  if (!_state || _state->IsKilled()) return;
  const auto state = _state;
  // Cleared first, so that `Kill` finds no ending to run.
  state->OnKill = nullptr;
  state->Kill();
}

void Tween::Complete() const {
  if (const auto state = _state) state->Complete();
}

bool Tween::IsDone() const { return !_state || _state->IsKilled() || _state->IsFinished() || _state->HasLostTarget(); }

bool Tween::IsPlaying() const { return !IsDone() && !_state->IsPaused; }

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

Sequence Sequence::Append(const Tween& tween) const { return Add(tween, false); }

Sequence Sequence::Join(const Tween& tween) const { return Add(tween, true); }

Sequence Sequence::AppendInterval(float seconds) const { return Append(Interval(seconds)); }

Tween Sequence::Interval(float seconds) { return Tween(std::make_shared<TweenState>(Lifetime(), seconds)); }

Sequence Sequence::Add(const Tween& tween, bool join) const {
  if (IsDone()) {
    // Tweens start by themselves, so one that the sequence can no longer take would otherwise run
    // alone.
    tween.Kill();
  } else if (!tween.IsDone()) {
    static_cast<SequenceState&>(*_state).Add(tween._state, join);
  }
  return *this;
}

}  // namespace velmor
