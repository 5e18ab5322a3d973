// Turns the touches of a battle into gestures. A press picks a champion card, a spell card, a charged champion or the
// map, and the touch belongs to that until it is lifted. It follows its battle by itself: input begins with the start,
// cards are blocked during a pause, and everything ends with the finish. docs/battle_hud.md is the manual.
#pragma once

#include <memory>

#include "battle/simulation/control/game_control_listener.h"
#include "battle_ui/input/gesture_handler.h"
#include "battle_ui/input/input_controller.h"
#include "battle_ui/input/map_drag.h"
#include "core/time/active_timer.h"

namespace velmor {

class BattleVisuals;
class CastingIndicators;
class GameController;
class Selection;

class GamePlayInputController : public InputController, public GameControlListener, public Referable {
 public:
  // The battle is initialised. Destroy this before the handler and the visuals.
  GamePlayInputController(GestureHandler& gestures, BattleVisuals& visuals);
  ~GamePlayInputController() override;

  bool BattleStarted = false;
  // A blocked kind cannot be picked up, and is dropped if it is being held.
  bool IsCastSpellCardDisabled = false;
  bool IsSpawnChampionDisabled = false;
  bool IsActiveSkillDisabled = false;

  void SetCardsDisabled(bool isDisabled);
  // Stops all touches, the map's too. What is selected stays until it is cancelled.
  void SetDisableInput(bool isDisabled);
  void CancelInputControlAction();

  // Every frame.
  void OnUpdate();

 protected:
  void OnInputPressed(Vec2 position) override;
  void OnInputPressing(Vec2 position) override;
  void OnInputReleased(Vec2 position) override;

  // True when the press has landed on a card or a skill.
  virtual bool TrySelect(Vec2 position);

 private:
  friend Selection;

  void OnBattleStarted() override { BattleStarted = true; }
  void OnBattleFinished() override;
  void OnGamePaused(int, int64_t) override { SetCardsDisabled(true); }
  void OnGameResumed() override { SetCardsDisabled(false); }
  void OnSpellReservationDropped(int teamId, const BattleSpellCard& card) override;

  bool TrySelectSlot(Vec2 position);
  void Select(std::shared_ptr<Selection> selection, Vec2 position);
  void ScrollAtEdge();

  GestureHandler& _gestures;
  BattleVisuals& _visuals;
  Ref<GameController> _battle;
  std::unique_ptr<CastingIndicators> _castingIndicators;
  // Shared, because a gesture's handler may cancel the selection that is calling it.
  std::shared_ptr<Selection> _selection;
  MapDrag _mapDrag{_gestures};
  ActiveTimer _edgeScrollTimer{TimerUpdateType::FixedStepUpdate};
  bool _disableInput = false;
};

// In a replay a touch can only move the camera.
class ReplayGamePlayInputController final : public GamePlayInputController {
 public:
  using GamePlayInputController::GamePlayInputController;

 private:
  bool TrySelect(Vec2) override { return false; }
};

}  // namespace velmor
