/*
 * Checks a countdown every frame and hands the node to the action when it runs out.
 */
#include "ui/widgets/timing/call_back_timer.h"

#include "core/service.h"

namespace velmor {

void CallBackTimer::StartTimer(float delaySeconds, std::function<void(Node&)> onCompleted) {
  _delayTimer.emplace(TimerUpdateType::Update).Start(delaySeconds);
  _onCompleted = std::move(onCompleted);
  _isReplayMode = !IgnoresReplayPause && Installed<ReplayPause>::Find() != nullptr;
}

void CallBackTimer::StopTimer() {
  _delayTimer.reset();
  _onCompleted = nullptr;
}

void CallBackTimer::OnFrame() {
  if (!_delayTimer) return;
  if (_isReplayMode) {
    const ReplayPause* replay = Installed<ReplayPause>::Find();
    // A replay that has gone since the start also holds the countdown.
    if (!replay || replay->IsPaused()) return _delayTimer->Pause();
    _delayTimer->Resume();
  }
  if (_delayTimer->Active()) return;

  // Timer and action are cleared before the call, so the action can start a new countdown that
  // stays.
  _delayTimer.reset();
  if (const auto action = std::exchange(_onCompleted, nullptr)) action(GetNode());
}

}  // namespace velmor
