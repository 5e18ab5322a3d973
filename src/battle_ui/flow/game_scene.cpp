/*
 * Takes a battle from loading to its result. `OnStart` loads sound and resources, `SetUpBattle`
 * builds the battle's parts, and `StartBattle` announces that they are ready. From then on the
 * fixed step advances the controller and the frame feeds the input. A received result and an
 * expired room both end in `ProcessWaitAndShowResultDialog`, which waits for the end sequence and
 * lets only the first result of a battle through. The parts refer to one another, so they are made
 * in a fixed order and destroyed in reverse.
 */
#include "battle_ui/flow/game_scene.h"

#include "app/application_component.h"
#include "battle_ui/flow/loading/battle_loader.h"
#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/reports/battle_analytics.h"
#include "battle_ui/flow/reports/battle_info_collector.h"
#include "battle_ui/flow/reports/battle_quests.h"
#include "battle_ui/flow/result/game_result_dialog.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/hud/top/game_scene_top_bar.h"
#include "battle_ui/replay/store/battle_record_context.h"
#include "core/events/event_system.h"
#include "core/guard.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "core/math/random.h"
#include "core/time/clock.h"
#include "core/time/frame_time.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "net/requests/request_channel.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/session/session.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameScene");

// Serves two purposes: these modes can be played here along with the campaign, and they hold back
// surrender for a time. Training is among them, so the delay applies there too.
bool IsVersusBattle(GameModeType mode) {
  using enum GameModeType;
  return mode == Training || mode == Pvp || mode == GuildFriendlyBattle || mode == PersonalMatch;
}

void HideLoadingDialog() {
  if (BattleLoadingDialog* dialog = BattleLoadingDialog::Find()) dialog->Hide();
}

// The reason is in the log. Staying would leave the player behind a dialog that cannot be closed.
Task ProcessAbandonBattle() {
  co_await WaitWhile{[] { return G::ScreenTransitionManager().InTransition(); }};
  HideLoadingDialog();
  G::UiManager().ShowSimpleMessageBox(Nls::Str(ResultCode::Fail));
  // The context outlives this scene, so the flag must not be left standing for the next battle.
  G::GameContext().IsReplay = false;
  G::ApplicationComponent().GoToMainSceneFromGameScene();
}

}  // namespace

void GameScene::OnCreate() {
  SceneObject::OnCreate();
  EventSystem& events = G::EventSystem();
  events.RegisterListener<GameResultReceivedEvent>(this, &GameScene::OnGameResultReceived);
  events.RegisterListener<EndSequenceFinishedEvent>(this, [this] { EndSequenceFinished = true; });
  events.RegisterListener<RoomExpiredEvent>(this, &GameScene::OnRoomExpired);
  Accessor->GameSceneTopBar->Accessor.SurrenderButton->BindOnClick(this, &GameScene::TryGiveUp);
}

void GameScene::OnStart() { StartTask(ProcessStart()); }

void GameScene::OnFixedStep() {
  if (!Controller) return;
  Controller->Step();
  // Read after the step, so a step length that the battle has just changed counts from the next
  // fixed step on.
  G::Time().FixedDeltaTime = Controller->Clock.FixedStep;
}

void GameScene::OnFrame() {
  SceneObject::OnFrame();
  if (InputController) InputController->OnUpdate();
}

void GameScene::OnDestroy() { DestroyBattle(); }

Task GameScene::ProcessStart() {
  GameContext& context = G::GameContext();
  context.GameState = GameState::Preparing;
  if (!context.IsReplay) G::BattleRecordContext().ClearReplayMessage();

  co_await BattleLoader::ProcessLoadSound();
  co_await BattleLoader::ProcessLoadResources(Field->MapObjects);
  SetUpBattle();
}

void GameScene::SetUpBattle() {
  DestroyBattle();
  // A scene can set up a second battle. A `_hasResult` left over from the first would make the
  // second one's result be dropped, and a leftover `EndSequenceFinished` would show it too early.
  EndSequenceFinished = _hasResult = _isGivingUp = false;
  // A mode that cannot be played gives a null controller without any exception, so it needs a
  // check beside the guard. In both cases the parts already made are released before the scene is
  // left.
  if (!RunGuarded("Setting up the battle", [this] { CreateBattle(); }) || !Controller) {
    DestroyBattle();
    StartTask(ProcessAbandonBattle());
    return;
  }
  BattleLoader::ReportProgress(1);
  StartBattle();
}

void GameScene::CreateBattle() {
  GameContext& context = G::GameContext();
  context.CompletedTutorials = G::Uc().User->Tutorial;
  Field->CameraController->Init(GetCurrentCameraMode(context.CameraMode), context, DevUi.Get());

  // The view comes first because the controller is built with a reference to it; only afterwards
  // can the view be attached to the controller in turn.
  View = std::make_unique<BattleSceneView>(*Field);
  Controller = CreateGameController({.Context = context,
                                     .Map = BattleLoader::LoadMapDescription(context.MapObjectName),
                                     .Channel = G::BattleRoom().Channel(),
                                     .View = *View,
                                     .ServiceNow = Clock::ServiceNow,
                                     .LocalSeed = RandomUtility::GetRandomIndex(std::numeric_limits<int>::max())});
  if (!Controller) return;
  View->Attach(*Controller);
  Field->CameraController->KeepInView(Controller->Map.Description.WholeBattleArea.ToRect());
  // The listeners are in place before `Init`, so they are there for whatever it raises. A replay
  // is neither collected nor recorded again.
  if (!context.IsReplay) {
    G::BattleInfoCollector().Attach(*Controller);
    Controller->AddListener(G::BattleRecordContext());
  }
  Controller->Init();

  UiHandler = CreateUiHandler();
  UiHandler->Init({*Controller->MyTeamHandler, *Controller->EnemyTeamHandler, *Accessor, DevUi.Get()});
  // A plain pointer: the scene owns the handler, and `DestroyBattle` clears the pointer before the
  // handler goes.
  Controller->UiHandler = UiHandler.get();
  Gestures = CreateGestureHandler();
  InputController = CreateInputController();
}

void GameScene::DestroyBattle() {
  // The order matters. The controller lets go of the UI handler first; then the input goes before
  // the gestures it uses, the gestures before the handler and the controller, and the controller
  // before its view. With no battle there, all of this does nothing.
  if (Controller) Controller->UiHandler = nullptr;
  InputController.reset();
  Gestures.reset();
  UiHandler.reset();
  Controller.reset();
  View.reset();
  // The step length and the time scale belong to the whole application, so what the battle set
  // must not carry over.
  G::Time().FixedDeltaTime = GameRule::FixedDeltaTime;
  G::Time().TimeScale = 1;
}

CameraMode GameScene::GetCurrentCameraMode(CameraMode /*defaultMode*/) { return CameraMode::Camera1; }

std::unique_ptr<UserGameController> GameScene::CreateGameController(GameController::Argument argument) {
  const GameModeType mode = argument.Context.GameMode;
  if (!IsVersusBattle(mode) && mode != GameModeType::Campaign) {
    kLog.GameErrorFormat("ProcessCreateGameController", "Failed to create gamecontroller", "GameMode={0}",
                         EnumName(mode));
    return nullptr;
  }
  return std::make_unique<UserGameController>(std::move(argument));
}

std::unique_ptr<NormalGameUiHandler> GameScene::CreateUiHandler() { return std::make_unique<NormalGameUiHandler>(); }

std::unique_ptr<GestureHandler> GameScene::CreateGestureHandler() {
  return std::make_unique<GestureHandler>(*Controller, *UiHandler, *Field->CameraController);
}

std::unique_ptr<GamePlayInputController> GameScene::CreateInputController() {
  return std::make_unique<GamePlayInputController>(*Gestures, *View);
}

void GameScene::StartBattle() {
  if (G::OfflineMode()) {
    // No room will send the start, so the same message is queued locally. With a delay of 3
    // seconds, a battle ready at second 10 starts at second 13.
    const auto start = std::make_shared<RcStartGame>();
    start->StartTime = Clock::ServiceNow().AddSeconds(GameRule::Data().StartGameDelayTime);
    Controller->Messages.AddMessage(start);
    return;
  }
  G::GameContext().GameState = GameState::ResourceInitialized;
  G::BattleRoom().SendGameReady();
  BattleAnalytics::SendBattleStart(G::GameContext());
}

void GameScene::OnSessionStopped() {
  if (Controller) Controller->ExitGame();
  G::Time().TimeScale = 1;
}

void GameScene::OnEscapeButtonClick() {
  // A busy channel swallows the key, and an open dialog gets it before the battle does.
  if (G::IsChannelBusy() || G::UiManager().SendEscapeToTopDialog()) return;
  if (Controller) OnEscapeInBattle();
}

void GameScene::OnEscapeInBattle() {
  if (!_isGivingUp) TryGiveUp();
}

void GameScene::TryGiveUp() {
  if (!Controller || Controller->IsBattleEnding()) return;
  // Only versus battles have to wait; a campaign can be given up at once.
  if (IsVersusBattle(G::GameContext().GameMode) && Controller->Clock.PlayTime() < Constant::AllowSurrenderTime) {
    Controller->Raise(&GameControlListener::OnNoticeAboutCancelledAction,
                      Nls::Str("대전 게임에서는 2분 이후부터 항복할 수 있습니다."));
    return;
  }
  G::UiManager()
      .ShowMessageBox(MessageCaption::Warning, Nls::Str("항복하시겠습니까?\n이번 게임은 패배 처리됩니다."),
                      QuestionType::YesNo)
      .Hidden(this, [this](const UiDialogHandle& box) {
        if (box.Result<QuestionResult>() != QuestionResult::Yes) return;
        // Set only after a Yes, so a No leaves the escape key free to ask again.
        _isGivingUp = true;
        Controller->OnGiveUp();
      });
}

void GameScene::OnRoomExpired() {
  const GameContext& context = G::GameContext();
  // A result that has already arrived stands, even if its dialog is still waiting for the end
  // sequence.
  if (context.IsReplay || _hasResult) return;
  if (!Controller) {
    // Loading is still under way. Its tasks are stopped so that they do not go on to set up a
    // battle while the scene is being left.
    StopAllTasks();
    return LeaveForLostRoom();
  }
  if (Controller->IsGamePaused()) Controller->ResumeGame();
  Controller->FinishGame(OpponentOf(context.TeamDatas, context.LocalUid).Side);

  // Put together from local data: the old rating is the one stored with the player's team, the new
  // one is the user's present rating.
  PcGameResult result;
  result.Result = GameResult::Disconnected;
  result.GameModeType = context.GameMode;
  result.OldTierRating = TeamOf(context.TeamDatas, context.LocalUid).TierRating;
  result.NewTierRating = G::Uc().User->TierRating;
  StartTask(ProcessWaitAndShowResultDialog(std::move(result)));
}

void GameScene::OnGameResultReceived(const GameResultReceivedEvent& event) {
  const PcGameResult& result = event.Message;
  if (result.BattleRecord && IsBattleRecordingType(result.GameModeType)) {
    G::BattleRecordContext().InsertAndSaveBattleRecord(*result.BattleRecord);
  }
  StartTask(ProcessWaitAndShowResultDialog(result));
  if (G::OfflineMode()) return;

  const GameContext& context = G::GameContext();
  if (IsBattleRecordingType(context.GameMode)) UpdateQuest(context, result.Result, G::BattleInfoCollector());
  // The result can arrive while there is no controller, and the play time is then reported as 0.
  BattleAnalytics::SendBattleEnd(context, result, Controller ? Controller->Clock.PlayTime() : 0);
}

// The result is taken by value, because the task goes on after the event that carried it is gone.
Task GameScene::ProcessWaitAndShowResultDialog(PcGameResult result) {
  // The flag is set before the first wait, so a second result returns here even while the first is
  // still waiting.
  if (std::exchange(_hasResult, true)) co_return;
  co_await WaitUntil{[this] { return EndSequenceFinished; }};
  G::Time().TimeScale = 1;
  // A battle can end before it has begun, or under the question whether to give it up.
  G::UiManager().HideAllModals();
  G::UiManager().ShowModal("GameResultDialog", GameResultDialog::Argument{std::move(result), Controller.get()},
                           Constant::Sound::PopupNormal);
}

}  // namespace velmor
