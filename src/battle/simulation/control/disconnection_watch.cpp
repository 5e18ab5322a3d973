/*
 * Keeps a deadline for each absent player and passes changes on to the view's dialog. A passed
 * deadline and a closed dialog both lead to `GiveUpWaiting`, which empties the list before it
 * acts, so one wait is given up once.
 */
#include "battle/simulation/control/disconnection_watch.h"

#include <algorithm>
#include <ranges>

#include "battle/simulation/control/game_controller.h"
#include "core/locale/nls.h"

namespace velmor {

void DisconnectionWatch::Add(int uid, int64_t gameEndTimeTicks) {
  // Read before the insertion, so a repeated report of the local player does not show the notice
  // again.
  const bool isFirst = _deadlines.empty();
  _deadlines[uid] = gameEndTimeTicks;
  _battle.View.SetDisconnectionInfo(uid, gameEndTimeTicks);
  if (isFirst && uid == _battle.Context.LocalUid) {
    _battle.Raise(&GameControlListener::OnNoticeAboutCancelledAction, Nls::Str("네트워크 연결 상태를 확인하세요"));
  }
}

void DisconnectionWatch::Remove(int uid) {
  if (_deadlines.erase(uid) > 0) _battle.View.RemoveDisconnectionInfo(uid);
}

void DisconnectionWatch::Clear() {
  if (_deadlines.empty()) return;
  _deadlines.clear();
  _battle.View.CloseDisconnectDialog();
}

void DisconnectionWatch::CheckDeadlines() {
  // The empty test has to come first, because `std::ranges::min` needs at least one element.
  if (_deadlines.empty() || _battle.ServiceNow().Ticks < std::ranges::min(_deadlines | std::views::values)) return;
  GiveUpWaiting();
}

// A resume or a reconnection empties the list before it closes the dialog, and so does giving up.
void DisconnectionWatch::OnDialogHidden() {
  if (!_deadlines.empty()) GiveUpWaiting();
}

void DisconnectionWatch::GiveUpWaiting() {
  // Looked up before `Clear` forgets who was away.
  const bool isLocalPlayerGone = _deadlines.contains(_battle.Context.LocalUid);
  Clear();
  // In a finished battle neither branch runs, since finished also counts as ending. A local player
  // who is gone leaves even when the end is decided but has not come yet.
  if (isLocalPlayerGone && !_battle.IsBattleFinished()) {
    _battle.Channel.OnInGameConnectionTimeout();
  } else if (!_battle.IsBattleEnding()) {
    _battle.WinByDefault(BattleEndType::DisconnectTimeout);
  }
}

}  // namespace velmor
