#pragma once

#include <algorithm>
#include <optional>

namespace velmor {

// What `ActiveTimer` (seconds) and `ActiveTicker` (ticks) have in common. Nothing fires when a countdown runs out: its
// owner asks. `Derived` supplies the clock as `Unit Now() const`, with the skipped amount already added.
template <class Derived, class Unit>
class Countdown {
 public:
  // Starts over. A positive `skip` makes it look as if that much had already passed.
  void Start(Unit duration, Unit skip = 0) {
    _skipped = 0;
    _start = Read();
    _end = _start + duration;
    _skipped = skip;
    _pausedAt.reset();
    _pausedFor = 0;
  }
  void Stop() { Start(0); }

  void Pause() {
    if (!_pausedAt) _pausedAt = Read();
  }
  void Resume() {
    if (!_pausedAt) return;
    const Unit span = Read() - *_pausedAt;
    _end += span;
    _pausedFor += span;
    _pausedAt.reset();
  }

  void Skip(Unit amount) { _skipped += amount; }
  void IncDuration(Unit amount) { _end += amount; }

  bool Paused() const { return _pausedAt.has_value(); }
  bool Active() const { return Paused() || Read() < _end; }
  // At most 1, and 1 when there is nothing to wait for.
  float Progress() const {
    return Duration() == 0 ? 1.0f : std::min(static_cast<float>(Elapsed()) / static_cast<float>(Duration()), 1.0f);
  }

 protected:
  Unit Skipped() const { return _skipped; }
  Unit Elapsed() const { return (_pausedAt ? *_pausedAt : Read()) - _start - _pausedFor; }
  // Keeps falling during a pause and jumps back at its end. Both clients of a battle count on that.
  Unit Remain() const { return std::max<Unit>(_end - Read(), 0); }
  Unit Duration() const { return _end - _start - _pausedFor; }

 private:
  Unit Read() const { return static_cast<const Derived&>(*this).Now(); }

  Unit _start = 0;
  Unit _end = 0;
  Unit _skipped = 0;
  Unit _pausedFor = 0;
  std::optional<Unit> _pausedAt;
};

}  // namespace velmor
