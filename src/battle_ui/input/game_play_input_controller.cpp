/*
 * Routes each touch either to the one current selection or to the map drag. A press first tries
 * the card slots, then a charged champion, and only then the map; moves and the release go to the
 * selection if there is one. OnUpdate feeds the touches in, lets a selection wait while no finger
 * is down, scrolls at the edges and drops a selection that is over. Handlers called by a selection
 * may replace or cancel it, so calls into it go through a local shared pointer.
 */
#include "battle_ui/input/game_play_input_controller.h"

#include "battle/simulation/control/user_game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/camera/game_camera_rule.h"
#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/game_ui_handler.h"
#include "battle_ui/input/hit_tests.h"
#include "battle_ui/input/indicators/casting_indicators.h"
#include "battle_ui/input/selections/selections.h"
#include "core/events/event_system.h"
#include "data/rows/spell_card.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "ui/dialogs/dialog_events.h"

namespace velmor {
namespace {

// A locked slot counts as not there.
template <class Slot>
Slot* FindSlotAt(const std::vector<Slot*>& slots, Vec2 position) {
  // The first match in list order wins if slot areas overlap.
  const auto found = std::ranges::find_if(slots, [&](const Slot* slot) {
    return slot->GetNode().ActiveInHierarchy() && !slot->IsLocked() && slot->IsInSlotArea(position);
  });
  return found == slots.end() ? nullptr : *found;
}

BattleChampionSlot* FindSlotOf(const std::vector<BattleChampionSlot*>& slots, const UnitChampion& champion) {
  // Matched by the champion's address, so two copies of the same card are told apart. Slots
  // without a card are passed over.
  const auto found = std::ranges::find_if(slots, [&](const BattleChampionSlot* slot) {
    return slot->BattleChampionCard && &slot->BattleChampionCard->Champion == &champion;
  });
  return found == slots.end() ? nullptr : *found;
}

// -1 in the band at the low end, 1 in the one at the high end.
float EdgeBand(float value, float low, float high) {
  // With a band of 50 and a range from 0 to 1000, 30 gives -1, 980 gives 1 and 500 gives 0. A
  // point outside the range, such as -5, also gives 0 and does not scroll.
  const float band = GameCameraRule::Data.LimitEdgeSize;
  if (value >= low && value < low + band) return -1;
  return value > high - band && value <= high ? 1 : 0;
}

}  // namespace

GamePlayInputController::GamePlayInputController(GestureHandler& gestures, BattleVisuals& visuals)
    : _gestures(gestures),
      _visuals(visuals),
      _battle(&gestures.Battle),
      _castingIndicators(std::make_unique<CastingIndicators>(visuals)) {
  // The whole screen counts as the input area until someone narrows it; the edge bands of
  // ScrollAtEdge are measured from its corners.
  UserInputAreaTopRight = Screen::Size;
  _battle->AddListener(*this);
  G::EventSystem().RegisterListener<DialogOpening>(this, &GamePlayInputController::OnDialogOpening);
}

GamePlayInputController::~GamePlayInputController() {
  G::EventSystem().UnregisterListener<DialogOpening>(this);
  if (_battle) _battle->RemoveListener(*this);
}

void GamePlayInputController::SetDisableInput(bool isDisabled) {
  _disableInput = isDisabled;
  // Releases no longer arrive while input is stopped, so the drag is dropped here and does not
  // carry on from an old point when input opens again.
  if (isDisabled) _mapDrag.Forget();
}

void GamePlayInputController::CancelSelected(SelectionKind kind, bool isTakenAway) {
  if (!_selection || _selection->Kind() != kind) return;
  // Kept alive, since a gesture's handler may start something new.
  const std::shared_ptr<Selection> selection = std::exchange(_selection, nullptr);
  // The member is already empty at this point, so a selection that a handler starts during the
  // call is kept and not cleared afterwards.
  selection->Cancel(isTakenAway);
}

void GamePlayInputController::CancelSelectedChampion() { CancelSelected(SelectionKind::Champion); }
void GamePlayInputController::CancelSelectedChampionCard() { CancelSelected(SelectionKind::ChampionCard); }
void GamePlayInputController::CancelSelectedSpell() { CancelSelected(SelectionKind::SpellCard); }

void GamePlayInputController::CancelInputControlAction() {
  CancelSelected(SelectionKind::Champion, true);
  CancelSelected(SelectionKind::ChampionCard, true);
  CancelSelected(SelectionKind::SpellCard, true);
}

void GamePlayInputController::ClearAllSelectedObjects() {
  CancelSelectedSpell();
  CancelSelectedChampion();
  CancelSelectedChampionCard();
}

void GamePlayInputController::OnGamePaused(int, int64_t) {
  DisableCastSpellCard();
  DisableSpawnChampion();
  DisableActiveSkill();
}

// A lesson that is still paused closes again what its pause does not allow.
void GamePlayInputController::OnGameResumed() {
  EnableCastSpellCard();
  EnableSpawnChampion();
  EnableActiveSkill();
}

void GamePlayInputController::OnBattleFinished() {
  SetDisableInput(true);
  CancelInputControlAction();
  _castingIndicators->Clear();
  // A press turns the camera's motion off and its release turns it on. Input was just stopped, so
  // a finger still down would leave it off for good.
  _gestures.Camera.Motions.EnableCameraMotion();
}

// A dialog counts from the moment it is asked for: a finger lifted while it prepares lands on its curtain, not on the
// field.
void GamePlayInputController::OnDialogOpening(const DialogOpening& event) {
  // A toast leaves the finger's card and the map drag as they are.
  if (event.IsToast) return;
  CancelInputControlAction();
  _mapDrag.Forget();
}

void GamePlayInputController::OnSpellReservationDropped(int teamId, const BattleSpellCard& card) {
  // The indicators here belong to the player's own side, so a card dropped by the other team
  // changes nothing.
  if (_battle->IsAllyTeam(teamId)) _castingIndicators->DespawnKeepingSkillIndicators(card.SpellCard.Id);
}

void GamePlayInputController::OnUpdate() {
  if (!TakesTouches()) return;
  const std::span<const Touch> touches = G::Input().Touches();
  UpdateInput(touches);
  if (touches.empty()) {
    // With no finger down, a selection can still be pending, for example one made by a tap. The
    // copy keeps it alive through the call.
    if (const std::shared_ptr<Selection> selection = _selection) selection->Wait();
  } else {
    ScrollAtEdge();
  }
  // Asked after the touches are handled, so a selection that ended in this frame is gone before
  // the indicators update.
  if (_selection && _selection->IsOver()) _selection.reset();
  _castingIndicators->OnUpdate();
}

void GamePlayInputController::OnInputPressed(Vec2 position) {
  _gestures.Camera.Motions.DisbleCameraMotion();
  _mapDrag.Forget();
  // Comes before TrySelect: if the press turns out to be on the selection's own slot,
  // TrySelectSlot calls Resume again with true, and that call has the last word.
  if (_selection) _selection->Resume(false);
  if (TrySelect(position)) return;

  // A press on other UI lets go of what was selected and starts no map drag.
  if (IsIgnoreMapScrollUi(position)) {
    ClearAllSelectedObjects();
  } else {
    // What a first tap has selected stays, and this touch aims it.
    _mapDrag.Press(position);
  }
}

BattleCardSlot* GamePlayInputController::CardSlotAt(Vec2 position) const {
  if (IsUnderTheHud(position)) return nullptr;
  // Champion slots are searched first, so they win where a spell slot's area overlaps theirs.
  if (BattleChampionSlot* slot = FindSlotAt(_gestures.Ui.ChampionSlots(), position)) return slot;
  return FindSlotAt(_gestures.Ui.SpellCardButtons(), position);
}

bool GamePlayInputController::IsUnderTheHud(Vec2 position) const {
  const Node* hud = _gestures.Ui.CancelArea();
  return hud && IsHudCovered(*hud, position);
}

bool GamePlayInputController::TrySelect(Vec2 position) {
  if (IsUnderTheHud(position)) return false;
  if (TrySelectSlot(position)) return true;

  // Champions on the field are not looked for under UI that blocks map scrolling.
  UnitChampion* champion = IsIgnoreMapScrollUi(position) ? nullptr : GetSkillChargedChampion(position);
  if (!champion) return false;
  ClearAllSelectedObjects();
  // The slot may be null here, as the champion need not have a card in the hand. Without an
  // activated skill nothing is selected, yet the press still counts as taken and does not drag the
  // map.
  if (champion->Charge.IsActiveSkillActivated())
    Select(SelectActiveSkill(*this, *champion, FindSlotOf(_gestures.Ui.ChampionSlots(), *champion)), position);
  return true;
}

bool GamePlayInputController::TrySelectSlot(Vec2 position) {
  BattleCardSlot* slot = CardSlotAt(position);
  if (!slot) return false;
  // Pressing the slot that is already selected goes on with that selection; clearing it first
  // would cancel it and start anew.
  if (_selection && _selection->Slot == slot) {
    _selection->Resume(true);
    return true;
  }

  ClearAllSelectedObjects();
  // CardSlotAt returns only champion or spell slots, which is what makes the static cast below
  // valid once this cast has failed.
  auto* championSlot = dynamic_cast<BattleChampionSlot*>(slot);
  if (!championSlot) {
    Select(SelectSpellCard(*this, static_cast<BattleSpellCardSlot&>(*slot)), position);
  } else if (UnitChampion& champion = championSlot->BattleChampionCard->Champion;
             !champion.IsDeadOrDespawned() && champion.Charge.IsActiveSkillActivated()) {
    // The same slot stands for two gestures: the skill while its champion is alive and the skill
    // is activated, otherwise the card itself.
    Select(SelectActiveSkill(*this, champion, championSlot), position);
  } else {
    Select(SelectChampionCard(*this, *championSlot), position);
  }
  return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the selection alive if pressing cancels it.
void GamePlayInputController::Select(std::shared_ptr<Selection> selection, Vec2 position) {
  // Stored before Press, so that a cancel during the press finds this selection and can remove it.
  _selection = selection;
  if (selection) selection->Press(position);
}

void GamePlayInputController::OnInputPressing(Vec2 position) {
  if (const std::shared_ptr<Selection> selection = _selection) {
    selection->Move(position);
  } else {
    _mapDrag.Move(position);
  }
}

void GamePlayInputController::OnInputReleased(Vec2 position) {
  _gestures.Camera.Motions.EnableCameraMotion();
  if (const std::shared_ptr<Selection> selection = _selection) {
    // A selection may have been made while the map was being followed, so the drag is dropped
    // without the ending that Lift would give it.
    _mapDrag.Forget();
    selection->Lift(position);
  } else {
    _mapDrag.Lift();
  }
}

void GamePlayInputController::ScrollAtEdge() {
  const std::optional<Vec2> point = _selection ? _selection->EdgeScrollPoint() : std::nullopt;
  // The timer limits scrolling to one step per tick, however many frames pass in between.
  if (!point || _edgeScrollTimer.Active()) return;
  CameraController& camera = _gestures.Camera;
  float direction = EdgeBand(point->x, UserInputAreaBottomLeft.x, UserInputAreaTopRight.x);
  // The vertical bands count only when the horizontal ones gave nothing and the view is not from
  // the side. They too move the camera along the horizontal axis.
  if (direction == 0 && !camera.IsSideView())
    direction = EdgeBand(point->y, UserInputAreaBottomLeft.y, UserInputAreaTopRight.y);
  // For a player on the right the direction is turned round, so a pull of 1 moves the camera by a
  // negative step.
  if (_battle->MyTeamHandler->IsRightPositionPlayer()) direction = -direction;
  if (direction != 0) camera.MoveBy(kRight * (GameCameraRule::Data.MoveSpeedOffset * direction));
  _edgeScrollTimer.Start(GameCameraRule::Data.ControllTickSeconds);
}

}  // namespace velmor
