/*
 * Counts the seconds of a search and keeps the dialog in step with the room and the connection.
 * Room events decide whether cancelling is possible and whether the count is paused, while the
 * service events take the disconnect listener off one connection and put it on the next. A
 * successful cancel, a declined retry and a lost connection all end in `Hide(true)`, and `OnHide`
 * then takes the listeners off again.
 */
#include "battle_ui/flow/game_matching_dialog.h"

#include "app/login/game_service_move.h"
#include "battle_ui/visuals/loading/battle_resource_load_helper.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/time/frame_time.h"
#include "data/rows/levels.h"
#include "data/rows/tip.h"
#include "engine/canvas/graphics/label.h"
#include "engine/system/preferences.h"
#include "net/room/room_events.h"
#include "net/room/room_task_processor.h"
#include "net/session/session.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameMatchingDialog");
constexpr char kTipKey[] = "TipId";

// The one with the next higher id, and after the last the first again. Null when there are none.
const Tip* TipAfter(int id) {
  // A single pass finds both candidates, so the rows may be in any order and the ids may have
  // gaps. With the ids 2, 5 and 9, the tip after 5 is 9, and the one after 9 is 2.
  const Tip *first = nullptr, *next = nullptr;
  for (const Tip& tip : Tip::Table()) {
    if (!first || tip.Id < first->Id) first = &tip;
    if (tip.Id > id && (!next || tip.Id < next->Id)) next = &tip;
  }
  return next ? next : first;
}

}  // namespace

// It listens from here on, since the server may answer before the dialog has appeared.
Task GameMatchingDialog::ProcessPrepareShow(std::any param) {
  _argument = ArgumentOf<Argument>(param);
  // Comes after the argument is stored, because the game mode in it decides whether the cancel
  // button shows.
  ResetTimer();
  ShowNextTip();

  EventSystem& events = G::EventSystem();
  events.RegisterListener<EnteringInPvpBattleRoomEvent>(this, [this] { SetEnteredRoom(true); });
  events.RegisterListener<ExitPvpBattleRoomBeforeStartEvent>(this,
                                                             &GameMatchingDialog::OnExitPvpBattleRoomBeforeStartEvent);
  events.RegisterListener<GameServiceLeavingEvent>(this, &GameMatchingDialog::ReleaseCommAction);
  events.RegisterListener<GameServiceEnteredEvent>(this, &GameMatchingDialog::AddCommAction);
  AddCommAction();

  const uint8_t tier = G::Uc().User->TierLevel;
  if (const TierLevel* row = TierLevel::FindTierLevel(tier)) Accessor.Tier_Name->Text = Nls::Str(row->Name);
  co_await LoadSpriteAsync(*Accessor.Tier_Icon, ResourceCategoryType::IconTier,
                           IconTierExtension::IconTierResourceName(tier));
}

void GameMatchingDialog::OnShowAnimationFinished() { G::BattleResourceLoadHelper().StartPreloadingToSpeedUp(); }

void GameMatchingDialog::OnHide() {
  G::EventSystem().UnregisterListenerAll(this);
  ReleaseCommAction();
  // The handler is taken off before the question is hidden. Otherwise closing it without a Yes
  // would count as a refusal and hide this dialog a second time.
  if (_retryQuestion.Visible()) _retryQuestion.Hidden(nullptr).Dialog()->Hide();
}

void GameMatchingDialog::OnFrame() {
  if (_pausedTimer) return;
  _lastSearchTimer += G::Time().DeltaTime();
  ShowWaitingTime();
}

void GameMatchingDialog::ResetTimer() {
  _lastSearchTimer = 0;
  _pausedTimer = false;
  ShowWaitingTime();
  // A training room is there at once.
  SetEnteredRoom(_argument.GameModeType == GameModeType::Training);
}

// The seconds' sign is not upper-cased: in every language but Korean that would make it another unit ("1 S").
void GameMatchingDialog::ShowWaitingTime() {
  Accessor.Calling_Text->Text = Format("{0} {1}", static_cast<int>(_lastSearchTimer), Nls::Str("초(Sec)"));
}

void GameMatchingDialog::ShowNextTip() {
  const Tip* tip = TipAfter(G::Preferences().GetInt(kTipKey));
  if (!tip) return;
  // Remembered in the preferences, so the next search goes on from this tip.
  G::Preferences().SetInt(kTipKey, tip->Id);
  Accessor.Tip->Text = tip->TipText;
}

void GameMatchingDialog::SetEnteredRoom(bool isEntered) {
  _isEnteredPvpBattleRoom = isEntered;
  Accessor.CancelButton->SetActive(!isEntered);
}

void GameMatchingDialog::AddCommAction() {
  // This runs when the dialog is prepared and again whenever the service is entered, so an earlier
  // registration is removed first to keep it from being added twice.
  ReleaseCommAction();
  if (G::Comm()) G::Comm()->OnDisconnected.Add(this, &GameMatchingDialog::OnDisconnected);
}

void GameMatchingDialog::ReleaseCommAction() {
  if (G::Comm()) G::Comm()->OnDisconnected.Remove(this);
}

void GameMatchingDialog::OnCancelButtonClick() {
  // Hiding the button is not enough, since the escape key leads here too.
  if (_isEnteredPvpBattleRoom) return kLog.Write(LogLevel::Trace, "cannot cancel match because room is waiting state.");
  StartTask(ProcessCancelMatch());
}

Task GameMatchingDialog::ProcessCancelMatch() {
  if (co_await RoomTaskProcessor::ProcessCancelMatch()) Hide(true);
}

void GameMatchingDialog::OnExitPvpBattleRoomBeforeStartEvent() {
  _pausedTimer = true;
  _isEnteredPvpBattleRoom = false;
  // The event may come again while the question is still open; one question is enough.
  if (_retryQuestion.Visible()) return;
  _retryQuestion = G::UiManager().ShowMessageBox(
      MessageCaption::Notice, Nls::Str("전투 상대를 찾는데 지연되고 있습니다.\n지금 다시 찾으시겠습니까?"),
      QuestionType::YesNo);
  _retryQuestion.Hidden(this, [this](const UiDialogHandle& question) {
    if (question.Result<QuestionResult>() != QuestionResult::Yes) return Hide(true);
    // The count stays paused until the action calls `ResetTimer`, which starts again from zero.
    _argument.RetryAction(*this);
  });
}

void GameMatchingDialog::OnDisconnected() {
  _isEnteredPvpBattleRoom = false;
  _pausedTimer = true;
  Hide(true);
  G::UiManager().ShowMessageBox(MessageCaption::Notice, Nls::Str("네트워크 연결이 끊어져 요청이 취소되었습니다."),
                                QuestionType::Ok);
}

}  // namespace velmor
