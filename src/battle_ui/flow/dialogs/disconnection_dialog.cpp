/*
 * Keeps one deadline for each absent player and counts down to the earliest. Every change that
 * leaves someone absent starts the timer afresh; each frame then redraws the time left, or hides
 * the dialog once the timer has run out. The last player's return hides it as well.
 */
#include "battle_ui/flow/dialogs/disconnection_dialog.h"

#include <ranges>

#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

// Here and not in `OnShow`, since a second player may drop before the dialog has appeared.
Task DisconnectionDialog::ProcessPrepareShow(std::any param) {
  _gameEndTimeTickMap.clear();
  SetDisconnectionInfo(ArgumentOf<Argument>(param));
  co_return;
}

void DisconnectionDialog::SetDisconnectionInfo(const Argument& argument) {
  _gameEndTimeTickMap[argument.DisconnectedUserUid] = argument.GameEndTimeTicks;
  UpdateDisconnectionInfo();
}

void DisconnectionDialog::RemoveDisconnectionInfo(int reconnectionUid) {
  _gameEndTimeTickMap.erase(reconnectionUid);
  if (_gameEndTimeTickMap.empty()) {
    G::UiManager().HideModal(*this);
  } else {
    UpdateDisconnectionInfo();
  }
}

void DisconnectionDialog::UpdateDisconnectionInfo() {
  const int64_t now = Clock::ServiceNow().Ticks;
  // The map must not be empty here: one caller has just inserted, the other has checked. A
  // deadline already past counts as now, which gives zero and not a negative time. With now at 100
  // s and deadlines at 130.7 s and 145 s, the timer starts at 30.
  const int64_t earliest = std::max(now, std::ranges::min(_gameEndTimeTickMap | std::views::values));
  const double wholeSeconds = std::trunc(TimeSpan{earliest - now}.TotalSeconds());
  _timer.emplace(TimerUpdateType::ServerUpdate).Start(static_cast<float>(wholeSeconds));
  Accessor.Info->SetActive(!_gameEndTimeTickMap.contains(G::Uid()));
  ShowTimeLeft();
}

void DisconnectionDialog::OnFrame() {
  if (!_timer) return;
  if (_timer->Active()) {
    ShowTimeLeft();
  } else {
    Hide();
  }
}

void DisconnectionDialog::ShowTimeLeft() {
  const float seconds = _timer ? _timer->RemainTime() : 0.0f;
  Accessor.Info_Timeout_Text->Text = Nls::Format("남은 시간 {0}초", static_cast<int64_t>(std::ceil(seconds)));
  Accessor.Info_Timeout_FillImage->FillAmount =
      seconds / static_cast<float>(GameRule::Data().GameDisconnectTimeOutSeconds);
}

}  // namespace velmor
