/*
 * Turns a position in seconds into what a tween shows. Advance and Complete go through MoveTo,
 * which seeks under a guard and kills the tween when the seek fails, ends it or finds its target
 * lost. Seek splits the position into a loop and a fraction, which ShowLoop eases and passes to
 * Show. A sequence calls Seek on its steps directly, so a finished step is not killed and can be
 * rewound for the next loop.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/guard.h"
#include "core/math/numeric.h"

namespace velmor {
namespace {

// Fifteen frames of 1/60 s must end a tween of 0.25 s, whichever way the sums were rounded.
constexpr double kTolerance = 1e-5;

void Call(const std::function<void()>& callback) {
  if (callback) RunGuarded("A tween's callback", callback);
}

}  // namespace

// A paused tween still goes through MoveTo, so it is killed once its target is gone.
void TweenState::Advance(float seconds) { MoveTo(_position + (IsPaused ? 0 : seconds)); }

void TweenState::Complete() {
  if (Loops == kLoopForever || IsNested) return;
  // MoveTo skips the seek while paused, so this has to come first.
  IsPaused = false;
  MoveTo(Length());
}

void TweenState::MoveTo(double position) {
  _position = position;
  const bool isSound = IsPaused || RunGuarded("A tween", [&] { Seek(position); });
  if (!isSound || _isFinished || HasLostTarget()) Kill();
}

void TweenState::Kill() {
  if (std::exchange(_isKilled, true)) return;
  OnComplete = nullptr;
  if (const auto action = std::exchange(OnKill, nullptr)) {
    RunGuarded("A tween's callback", [&] { action(_isFinished); });
  }
}

void TweenState::Seek(double position) {
  const bool isEarly = position + kTolerance < Delay;
  if (!CanGoOn() || (isEarly && !_hasBegun)) return;
  if (!std::exchange(_hasBegun, true)) Begin();

  // With a delay of 0.5, a duration of 2 and 3 loops, position 3.5 gives 1.5 rounds: loop 1,
  // fraction 0.5. At 6.5 it is over and stays in loop 2 at fraction 1, not at the start of a
  // fourth.
  const bool isOver = Loops != kLoopForever && position + kTolerance >= Length();
  const double rounds = isEarly ? 0 : isOver || _duration == 0 ? std::max(Loops, 1) : (position - Delay) / _duration;
  const int loop = isOver ? std::max(Loops, 1) - 1 : ToInt(rounds);
  // One long frame may cross several loops, and each is shown to its end before the next starts.
  for (; _loop < loop && CanGoOn(); ++_loop) {
    ShowLoop(_loop, 1);
    if (Looping == LoopType::Restart && CanGoOn()) Rewind();
  }
  _loop = loop;
  if (CanGoOn()) ShowLoop(loop, static_cast<float>(rounds - loop));

  // The callback is copied, since it may replace itself or kill the tween.
  if (!std::exchange(_isFinished, isOver) && isOver && !_isKilled) Call(std::function(OnComplete));
}

void TweenState::ShowLoop(int loop, float fraction) {
  const bool isReturning = Looping == LoopType::Yoyo && loop % 2 == 1;
  Show(Evaluate(Curve, isReturning ? 1 - fraction : fraction));
}

void SequenceState::Add(std::shared_ptr<TweenState> tween, bool join) {
  tween->IsNested = true;
  tween->Loops = std::max(tween->Loops, 1);
  const float start = join && !_steps.empty() ? _steps.back().Start : _duration;
  _duration = std::max(_duration, start + tween->Length());
  _steps.push_back({start, std::move(tween)});
}

bool SequenceState::HasLostTarget() const {
  return TweenState::HasLostTarget() ||
         std::ranges::any_of(_steps, [](const Step& step) { return step.Tween->HasLostTarget(); });
}

void SequenceState::Kill() {
  if (IsKilled()) return;
  TweenState::Kill();
  for (const Step& step : _steps) step.Tween->Kill();
}

void SequenceState::Show(float progress) {
  const float time = progress * _duration;
  if (time < std::exchange(_shownTime, time)) {
    // Backwards, the latest step goes first, so where two steps move the same thing the earlier
    // one has the last word.
    for (const auto& [start, tween] : _steps | std::views::reverse) {
      if (time < start + tween->Length()) tween->Seek(time - start);
    }
    return;
  }
  // By index, because a callback may append to the sequence. Past a callback that completes it, `_shownTime` has moved.
  for (size_t i = 0; i < _steps.size(); ++i) {
    // A copy, since an append during the seek may reallocate the vector.
    const Step step = _steps[i];
    if (!step.Tween->IsFinished() && _shownTime + kTolerance >= step.Start) step.Tween->Seek(_shownTime - step.Start);
  }
}

void SequenceState::Rewind() {
  _shownTime = 0;
  // A position before any delay shows the start of a step that has begun and clears its finished
  // flag, without which Show would skip it in the next loop.
  for (const Step& step : _steps | std::views::reverse) step.Tween->Seek(-1);
}

}  // namespace velmor
