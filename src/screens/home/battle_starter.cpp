/*
 * Takes a tap on the start button through to a battle or back to rest. Players still in training
 * get a battle with a tutorial deck, the others a match against an opponent, and both ask the
 * server through ProcessRequestMatch unless a tutorial is prepared offline. One flag bars further
 * taps while a start is under way, and routes that give up clear it through CancelBattle. For Pvp
 * the time of waiting is measured and reported when it ends.
 */
#include "screens/home/battle_starter.h"

#include "app/login/battle_hooks.h"
#include "battle_ui/flow/battle_entry.h"
#include "battle_ui/flow/game_matching_dialog.h"
#include "core/events/event_system.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/math/random.h"
#include "core/time/time_source.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "engine/scene/engine.h"
#include "model/player_state.h"
#include "net/offline/offline_helper.h"
#include "net/room/room_task_processor.h"
#include "net/session/session.h"
#include "platform/analytics/analytics_context.h"
#include "platform/analytics/analytics_manager.h"
#include "screens/main/main_scene.h"
#include "screens/main/training.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

constexpr Logger kLog("MainScene_Home");

// Gathers the decks of this stage and takes one at random. The pointer leads into the table
// itself; null means that the stage has no deck.
const TutorialDeck* PickTutorialDeck(UserTutorial stage) {
  std::vector<const TutorialDeck*> decks;
  for (const TutorialDeck& deck : TutorialDeck::Table()) {
    if (deck.TutorialType == stage) decks.push_back(&deck);
  }
  return decks.empty() ? nullptr : RandomUtility::Shuffle(decks).front();
}

}  // namespace

void BattleStarter::OnCreate() {
  G::EventSystem().RegisterListener<BattlePreparedEvent>(this, &BattleStarter::OnBattlePrepared);
  // Under the caption, above the button's face.
  StartButton_Glow->SetAsFirstSibling();
  StartButton->OnClickDown.Add(this, &BattleStarter::OnBattleStartButtonClickDown);
  StartButton->OnClickUp.Add(this, &BattleStarter::OnBattleStartButtonClickUp);
}

void BattleStarter::OnBattleStartButtonClicked() {
  // Sets the flag and reads its old value in one step, so a second tap ends here until
  // CancelBattle clears it.
  if (std::exchange(_isBattleStartButtonClicked, true)) return;
  G::MainContext().ReturnMode = MainContext::ReturnModeType::Home;
  if (HasFinishedTraining()) {
    G::AppTasks().Start(ProcessStartAgainstOpponent());
  } else {
    StartTutorialBattle(GameModeType::Tutorial);
  }
}

Task BattleStarter::ProcessStartAgainstOpponent() {
  // A win could bring no chest with full slots, so the player is asked first. Any outcome but Yes
  // calls the start off.
  if (G::Uc().Chests.Count() >= GameRule::Data().NormalChestSlotCount) {
    const UiDialogHandle box = G::UiManager().ShowMessageBox(
        MessageCaption::Notice, Nls::Str("상자 슬롯이 가득 차 새 상자를 받을 수 없습니다.\n전투를 시작하시겠습니까?"),
        QuestionType::YesNo, "");
    if (co_await box.WaitForResult<QuestionResult>() != QuestionResult::Yes) co_return CancelBattle();
  }
  if (G::OfflineMode()) {
    RefuseOffline();
  } else if (TutorialSequenceManager::IsAllInGameTutorialIncludeTrainingCompeted(G::Uc().User->Tutorial)) {
    // There is no tutorial deck here, so -1 stands where the others pass the deck's id. The null
    // dialog marks a first request.
    co_await ProcessRequestMatch(GameModeType::Pvp, -1, nullptr);
  } else {
    // The tutorials are not all done yet, so the open stage is played as Training.
    StartTutorialBattle(GameModeType::Training);
  }
}

void BattleStarter::StartTutorialBattle(GameModeType gameMode) {
  const UserTutorial stage = TutorialSequenceManager::GetOpenedInGameTutorialIncludeTraining(G::Uc().User->Tutorial);
  if (stage == UserTutorial::None) {
    kLog.GameError("StartTutorialBattle", "All Tutorial is Completed.");
    return CancelBattle();
  }
  const TutorialDeck* deck = PickTutorialDeck(stage);
  if (!deck) {
    kLog.GameErrorFormat("StartTutorialBattle", "TutorialDeck does not exist.", "TutorialType={0}", EnumName(stage));
    return CancelBattle();
  }
  if (G::OfflineMode()) {
    // Offline, a Tutorial battle can be prepared on the device, but Training is refused.
    if (gameMode == GameModeType::Training) return RefuseOffline();
    OfflineHelper::PrepareTutorial(deck->Id, deck->MapTemplateName, gameMode);
    return EnterBattle();
  }
  G::AnalyticsContext().FunnelInfoCollector.SendStartTutorialEvent(stage);
  G::AppTasks().Start(ProcessRequestMatch(gameMode, deck->Id, nullptr));
}

// Serves both the first request, with no dialog, and a retry, which passes the matching dialog
// that is already open.
Task BattleStarter::ProcessRequestMatch(GameModeType gameMode, int modeExtraValue,
                                        Ref<GameMatchingDialog> matchingDialog) {
  const bool isPvp = gameMode == GameModeType::Pvp;
  if (isPvp) {
    // A retry ends the earlier wait in the reports first. This must precede the new start time, or
    // the old wait would be lost.
    if (matchingDialog) SendAnalyticsEndMatching({.Quitted = true, .WithAI = "CA"});
    _matchingSince = G::TimeSource().RealTime();
    AnalyticsManager::SendCustomEvent(CustomEventName::StartMatching,
                                      {{"Level", G::Uc().User->Level}, {"Tier", G::Uc().User->TierLevel}});
  }

  // Kept in a variable because its code is still needed after the wait, for the report of a
  // failure.
  const Operation<> request = RoomTaskProcessor::ProcessRequestMatch(gameMode, modeExtraValue);
  if (!co_await request) {
    if (isPvp) SendAnalyticsEndMatching({.Code = static_cast<int>(request.Code()), .WithAI = "NA"});
    CancelBattle();
    // Hidden without a result, so the handler in ShowMatchingDialog does not cancel and report a
    // second time.
    if (matchingDialog) matchingDialog->Hide();
  } else if (matchingDialog) {
    // The open dialog is used again and counts its time from the start.
    matchingDialog->ResetTimer();
  } else if (gameMode != GameModeType::Tutorial) {
    // A Tutorial battle shows no matching dialog.
    ShowMatchingDialog(gameMode, modeExtraValue);
  }
}

void BattleStarter::ShowMatchingDialog(GameModeType gameMode, int modeExtraValue) {
  // The dialog hands itself to the callback, so the retry reaches ProcessRequestMatch with a
  // dialog and opens no second one.
  const auto retry = WeakCallback(this, [=, this](GameMatchingDialog& dialog) {
    G::AppTasks().Start(ProcessRequestMatch(gameMode, modeExtraValue, &dialog));
  });
  G::UiManager()
      .ShowModal("GameMatchingDialog", GameMatchingDialog::Argument{gameMode, retry}, "SFX_PopupAppear")
      .Hidden(this, [this](const UiDialogHandle& dialog) {
        // Only a result of true means that the player gave up waiting; other ways of closing leave
        // the start as it is.
        if (dialog.Result<bool>() != true) return;
        CancelBattle();
        SendAnalyticsEndMatching({.Quitted = true, .WithAI = "CA"});
      });
}

void BattleStarter::OnBattlePrepared(const BattlePreparedEvent& event) {
  const GameContext& battle = G::GameContext();
  // Tutorial and Training battles send no report of a match found.
  if (battle.GameMode != GameModeType::Pvp) return;
  SendAnalyticsEndMatching(
      {.Succeeded = true, .NumUsers = 1, .WithAI = event.IsBotPvp ? "AI" : "HU", .Master = battle.IsMaster()});
}

void BattleStarter::RefuseOffline() {
  G::UiManager().ShowSimpleMessageBox(Nls::Str("Pvp 는 오프라인 모드에서는 진행할 수 없습니다."));
  CancelBattle();
}

// Each refusal, failure or cancellation must end here, or the flag would stay set and the start
// button would ignore later taps. It also stops the preloading meant to speed up the entry.
void BattleStarter::CancelBattle() {
  Installed<BattlePreloader>::GetOrDefault().StopPreloadingToSpeedUp();
  _isBattleStartButtonClicked = false;
}

void BattleStarter::SendAnalyticsEndMatching(const MatchingEnd& end) {
  const double now = G::TimeSource().RealTime();
  // Reading the start time also clears it, so a wait is measured once: begun at 100.0 and ended at
  // 112.5 it gives 12.5, and a call with no start time gives 0.
  const double seconds = now - std::exchange(_matchingSince, std::nullopt).value_or(now);
  AnalyticsManager::SendCustomEvent(CustomEventName::EndMatching, {{"Succeeded", end.Succeeded},
                                                                   {"Quitted", end.Quitted},
                                                                   {"Time", seconds},
                                                                   {"Msg", end.Code},
                                                                   {"NumUsers", end.NumUsers},
                                                                   {"WithAI", end.WithAI},
                                                                   {"Master", end.Master}});
}

}  // namespace velmor
