// Calls an action once after a delay on the scaled clock. It calls only while its node is active, and holds still
// while a replay is paused.
#pragma once

#include <functional>
#include <optional>

#include "core/events/signal.h"
#include "core/time/active_timer.h"
#include "engine/scene/component.h"

namespace velmor {

// Whoever plays a replay keeps one installed for as long as it runs. It reads paused also while no battle runs.
struct ReplayPause {
  std::function<bool()> IsPaused;
};

class CallBackTimer : public Component {
 public:
  VELMOR_COMPONENT(CallBackTimer, Component, IgnoresReplayPause)

  // For what is no part of the battle, such as a toast, which would otherwise stand for as long as a replay is paused.
  bool IgnoresReplayPause = false;

  // Replaces the pending action. The handler may take the timer's node.
  template <class Owner, class Handler>
  void StartTimer(float delaySeconds, Owner* owner, Handler handler) {
    StartTimer(delaySeconds, WeakCallback(owner, std::move(handler)));
  }
  void StartTimer(float delaySeconds, std::function<void(Node&)> onCompleted);
  void StopTimer();
  // Throws when there is no countdown.
  void IncDuration(float seconds) {
    _delayTimer.value().IncDuration(seconds);  // NOLINT(bugprone-unchecked-optional-access)
  }

  bool Active() const { return _delayTimer && _delayTimer->Active(); }

 private:
  void OnFrame() override;

  std::optional<ActiveTimer> _delayTimer;
  std::function<void(Node&)> _onCompleted;
  // Whether a replay was playing when the countdown started.
  bool _isReplayMode = false;
};

}  // namespace velmor
