// The scene of a battle. It loads what the battle needs behind the loading dialog, joins the battle to its picture, its
// HUD and the player's finger, steps it, and leads from its end to the result. The tutorial's and the replay's scenes
// derive from it and make parts of their own. docs/battle_flow.md is the manual.
#pragma once

#include <memory>

#include "app/scenes/scene_object.h"
#include "battle/simulation/control/user_game_controller.h"
#include "battle_ui/flow/battle_scene_view.h"
#include "battle_ui/hud/normal_game_ui_handler.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "protocol/messages/matching.h"

namespace velmor {

struct GameResultReceivedEvent;

class GameScene : public SceneObject {
 public:
  VELMOR_COMPONENT(GameScene, SceneObject, Accessor, Field, DevUi)

  Ref<GameSceneAccessor> Accessor;
  Ref<BattleField> Field;
  OptionalRef<Node> DevUi;

  // One battle on the screen. All are empty while the scene loads, and are then made in this order.
  std::unique_ptr<BattleSceneView> View;
  std::unique_ptr<UserGameController> Controller;
  std::unique_ptr<NormalGameUiHandler> UiHandler;
  std::unique_ptr<GestureHandler> Gestures;
  std::unique_ptr<GamePlayInputController> InputController;

  void OnEscapeButtonClick() override;
  void OnSessionStopped() override;

  // Asks first, and refuses early in a battle against another player.
  void TryGiveUp();

 protected:
  bool EndSequenceFinished = false;

  // The battle always starts in the side view, whatever the context holds.
  static CameraMode GetCurrentCameraMode(CameraMode defaultMode);
  // The scene initialises what these give. No controller, for a mode that this scene cannot play, leaves the battle.
  virtual std::unique_ptr<UserGameController> CreateGameController(GameController::Argument argument);
  virtual std::unique_ptr<NormalGameUiHandler> CreateUiHandler();
  virtual std::unique_ptr<GestureHandler> CreateGestureHandler();
  virtual std::unique_ptr<GamePlayInputController> CreateInputController();
  // Everything is there. Tells the room so, or starts the battle when there is no room.
  virtual void StartBattle();

  // The back key, when the battle is there and no dialog is open.
  virtual void OnEscapeInBattle();
  virtual void OnGameResultReceived(const GameResultReceivedEvent& event);
  Task ProcessWaitAndShowResultDialog(PcGameResult result);

  // Replaces the battle, if there is one, by a new one from `G::GameContext()`.
  void SetUpBattle();

  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  Task ProcessStart();
  void CreateBattle();
  void DestroyBattle();
  void OnRoomExpired();

  bool _isGivingUp = false;
  bool _hasResult = false;
};

}  // namespace velmor
