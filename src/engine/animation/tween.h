// Handles to running tweens and sequences; tweens.h makes them. A tween starts by itself, runs on scaled time whether
// or not its target is active, and is killed when the target goes. A handle can be copied, kept and awaited, and every
// call is safe on an empty or finished one and from inside the tween's own callbacks.
#pragma once

#include <functional>
#include <memory>

#include "core/events/signal.h"
#include "engine/animation/ease.h"

namespace velmor {

class TweenState;
class SequenceState;

enum class LoopType { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  // A tween's default is OutQuad. A sequence's is Linear, and another bends the time of the whole.
  Tween SetEase(Ease ease) const;
  // Once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

  // `handler` is a lambda or a member function, and is not called once `owner` is gone.
  template <class Owner, class Handler>
  Tween OnComplete(Owner* owner, Handler handler) const {
    return SetCompletion(WeakCallback(owner, std::move(handler)));
  }
  // Runs once however the tween ends, also after its completion and when its target was destroyed. So it has no owner,
  // and must capture only what is safe to use then.
  Tween OnKill(std::function<void()> action) const;
  // The same for an owner, and in its place: `handler` is a lambda or a member function, may take a bool that tells
  // whether the tween had completed, and is not called once `owner` is gone. A completion is skipped when a tween is
  // killed half-way (a whole screen left at once kills them all), so whatever an owner must never be left in the
  // middle of, such as a held curtain or a label that should have gone, is finished here.
  template <class Owner, class Handler>
  Tween OnKill(Owner* owner, Handler handler) const {
    return SetEnding(WeakCallback(owner, std::move(handler)));
  }

  Tween Pause() const;
  Tween Play() const;
  // Stops where it is.
  void Kill() const;
  // Stops where it is and drops its ending, for a tween that another takes over from: the old one's ending would undo
  // what the new one does. A completion is dropped by any kill.
  void KillWithoutEnding() const;
  // Jumps to the end and runs the callbacks on the way. Does nothing to an endless loop.
  void Complete() const;

  bool IsDone() const;
  bool IsPlaying() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class Sequence;

  Tween SetCompletion(std::function<void()> action) const;
  Tween SetEnding(std::function<void(bool)> action) const;

  std::shared_ptr<TweenState> _state;
};

// Tweens one after another or side by side. Each reads its start value when its turn comes. Once added, a tween belongs
// to the sequence; the whole is killed when any target goes.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceState> state);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;

  template <class Owner, class Handler>
  Sequence AppendCallback(Owner* owner, Handler handler) const {
    return Append(Interval(0).OnComplete(owner, std::move(handler)));
  }

 private:
  static Tween Interval(float seconds);
  Sequence Add(const Tween& tween, bool join) const;
};

}  // namespace velmor
