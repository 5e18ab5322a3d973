// Turns the touches of a battle into gestures. A press picks a champion card, a spell card, a charged champion or the
// map, and the touch belongs to that until it is lifted. It follows its battle by itself: input begins with the start,
// cards are blocked during a pause, a dialog that opens over the battle takes what the finger holds, and everything
// ends with the finish. docs/battle_hud.md is the manual.
#pragma once

#include <memory>

#include "battle/simulation/control/game_control_listener.h"
#include "battle_ui/input/gesture_handler.h"
#include "battle_ui/input/input_controller.h"
#include "battle_ui/input/map_drag.h"
#include "core/time/active_timer.h"

namespace velmor {

class BattleCardSlot;
class BattleVisuals;
struct DialogOpening;
class CastingIndicators;
class GameController;
class Selection;
enum class SelectionKind;

class GamePlayInputController : public InputController, public GameControlListener, public Referable {
 public:
  // The battle is initialised. Destroy this before the handler and the visuals.
  GamePlayInputController(GestureHandler& gestures, BattleVisuals& visuals);
  ~GamePlayInputController() override;

  bool BattleStarted = false;

  // Each kind of input is blocked and opened by itself. A blocked kind cannot be picked up, and is dropped if it is
  // being held. A pause of the battle blocks all three and its end opens them again.
  void DisableCastSpellCard() { _disableCastSpellCard = true; }
  void EnableCastSpellCard() { _disableCastSpellCard = false; }
  void DisableSpawnChampion() { _disableSpawnChampion = true; }
  void EnableSpawnChampion() { _disableSpawnChampion = false; }
  void DisableActiveSkill() { _disableActiveSkill = true; }
  void EnableActiveSkill() { _disableActiveSkill = false; }
  bool IsCastSpellCardDisabled() const { return _disableCastSpellCard; }
  bool IsSpawnChampionDisabled() const { return _disableSpawnChampion; }
  bool IsActiveSkillDisabled() const { return _disableActiveSkill; }

  // Stops all touches, the map's too. What is selected stays until it is cancelled.
  void SetDisableInput(bool isDisabled);
  // Once the battle has started and while the input is not stopped.
  bool TakesTouches() const { return BattleStarted && !_disableInput; }
  // The card of the hand that a press here picks up: in a slot's area, not locked, not under the HUD. Whether its kind
  // may be played is the selection's to say.
  BattleCardSlot* CardSlotAt(Vec2 position) const;

  // Each puts back what is held, if it is of its kind, and tells the gesture handler that it was let go of.
  void CancelSelectedChampion();
  void CancelSelectedChampionCard();
  void CancelSelectedSpell();
  // The champion picked up for its skill, else the champion card, else the spell card: at the end of the battle, before
  // a lesson pauses it, and when a dialog opens over the battle. It is the game that takes them away, so the release
  // that tells the gesture handler is marked `IsTakenAway`.
  void CancelInputControlAction();
  // The spell card, then the champion or else its card: before a press picks up something new.
  void ClearAllSelectedObjects();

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
  void OnGamePaused(int, int64_t) override;
  void OnGameResumed() override;
  void OnSpellReservationDropped(int teamId, const BattleSpellCard& card) override;
  // A dialog over the battle takes the input: what the finger holds goes back, and the map stops following it.
  void OnDialogOpening(const DialogOpening& event);

  bool IsUnderTheHud(Vec2 position) const;
  bool TrySelectSlot(Vec2 position);
  void CancelSelected(SelectionKind kind, bool isTakenAway = false);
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
  bool _disableCastSpellCard = false;
  bool _disableSpawnChampion = false;
  bool _disableActiveSkill = false;
};

// In a replay a touch can only move the camera.
class ReplayGamePlayInputController final : public GamePlayInputController {
 public:
  using GamePlayInputController::GamePlayInputController;

 private:
  bool TrySelect(Vec2) override { return false; }
};

}  // namespace velmor
