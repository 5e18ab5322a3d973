/*
 * Carries a picked-up card or skill from the press to its single end, calling the derived kinds
 * for whatever differs between them. Press decides whether the touch can play anything or only
 * shows a description. Move and Lift check again that play may go on, then either aim or cancel.
 * Played or put back, it closes through End, which runs Finish once; only a press that is blocked
 * outright skips that.
 */
#include "battle_ui/input/selections/selection.h"

#include "battle/simulation/control/user_game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle_ui/hud/cards/battle_card_slot.h"
#include "battle_ui/hud/game_ui_handler.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "battle_ui/input/hit_tests.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "engine/canvas/canvas.h"
#include "resources/settings/application_config.h"

namespace velmor {
namespace {

constexpr Logger kLog("GamePlayInputController");

}  // namespace

// Members are set in the order of their declaration, so the team and the skill are ready when the
// indicators read them. The skill must not be null.
Selection::Selection(GamePlayInputController& input, BattleCardSlot* slot,
                     std::shared_ptr<const SkillDescription> skill)
    : Slot(slot),
      _input(input),
      _gestures(input._gestures),
      _visuals(input._visuals),
      _castingIndicators(*input._castingIndicators),
      _team(*input._gestures.Battle.MyTeamHandler),
      _skill(std::move(skill)),
      _indicators(*_skill, _team.TeamForward) {}

void Selection::Press(Vec2 finger) {
  if (!_team.InBattle || !IsAllowed()) {
    // Nothing has been raised or shown yet, so it is marked as over without a release.
    _isOver = true;
    return;
  }
  if (Slot) Slot->OnButtonPressed();
  Raise({GestureType::Pressed, finger});
  // Asked only now, because the handler may have locked the slot.
  const std::string_view refusal = RefusePress();
  _showDescriptionOnly = !refusal.empty();
  if (_showDescriptionOnly) ShowRefusal(refusal);
}

void Selection::Resume(bool isOnOwnSlot) {
  // The second touch may start on the slot or out on the field. Only the first makes a later tap
  // there put the card back.
  _isSecondClick = isOnOwnSlot;
  _draggedOutOfCancelArea = false;
}

void Selection::Wait() {
  if (_showDescriptionOnly || !CanGoOn() || !IsUsableNow()) return Cancel();
  ShowRange();
}

void Selection::Move(Vec2 finger) {
  if (_showDescriptionOnly) {
    Raise({GestureType::PressingInCancelArea, finger});
    return;
  }
  if (!CanGoOn()) return Cancel();
  ShowRange();
  if (IsInCancelArea(finger)) {
    _edgeScrollPoint.reset();
    HideAim();
    Raise({GestureType::PressingInCancelArea, finger});
    // Raising the gesture may have ended the selection, and Finish has then already reset the
    // slot.
    if (Slot && !_isOver) Slot->OnButtonPressingInCancelArea(finger);
  } else if (TryAim(finger)) {
    if (ScrollsMap()) _edgeScrollPoint = AimingPoint(finger);
    _draggedOutOfCancelArea = true;
    Raise({GestureType::Pressing, finger});
    if (Slot && !_isOver) Slot->OnButtonPressing();
  }
}

void Selection::Lift(Vec2 finger) {
  if (_showDescriptionOnly || !CanGoOn()) return Cancel();
  if (Slot && G::Config().TwoTab && Slot->IsInSlotOriginalArea(finger)) return Click();
  Release(finger);
}

void Selection::Click() {
  // A first tap on the slot passes and waits. A second tap there, or a drag out over the field and
  // back, cancels.
  if (_draggedOutOfCancelArea || _isSecondClick || !CanWaitForSecondTap()) return Cancel();
  ShowRange();
  Raise({GestureType::Click});
  if (!_isOver) Slot->OnButtonClicked();
}

void Selection::Release(Vec2 finger) {
  if (IsInCancelArea(finger)) return Cancel();
  // Aims once more at the point of the lift, because RefuseRelease and MakeRelease read what Aim
  // stored. On failure TryAim has already cancelled.
  if (!TryAim(finger)) return;
  if (const std::string_view refusal = RefuseRelease(); !refusal.empty()) {
    ShowRefusal(refusal);
    return Cancel();
  }
  End(MakeRelease());
}

void Selection::Cancel(bool isTakenAway) { End({.Type = GestureType::Release, .IsTakenAway = isTakenAway}); }

void Selection::End(const Gesture& release) {
  // The flag is set before Finish raises the release, so a Cancel that comes back from a listener
  // returns here.
  if (std::exchange(_isOver, true)) return;
  _edgeScrollPoint.reset();
  // Before the release, which may mark the target of a reserved spell.
  _highlights.Clear();
  _visuals.Indicators.HideInvalidSpawnAreaIndicator(_team.Side);
  Finish(release);
}

bool Selection::CanGoOn() const { return _team.InBattle && IsAllowed() && IsAvailable(); }

bool Selection::IsInCancelArea(Vec2 finger) const {
  // Without a cancel area on the screen no point counts as inside it.
  const Node* area = _gestures.Ui.CancelArea();
  return area && ContainsScreenPoint(*area, finger);
}

bool Selection::TryAim(Vec2 finger) {
  const std::optional<Vec3> hit = GetAimedMapPosition(finger);
  if (hit) {
    Aim(finger, *hit);
  } else {
    kLog.Error("Hit position must has value.");
    Cancel();
  }
  return hit.has_value();
}

void Selection::ShowValidSpawnAreaIndicator(bool isSpawnMode) {
  const MapManager& map = _team.Battle().Map;
  const bool isInOwnArea = _skill->CastPositionType == CastPositionType::SpawableArea;
  if (isInOwnArea) _visuals.Indicators.ShowInvalidSpawnAreaIndicator(map, _team.Side);
  // Until the area has grown to the full, its outline shows the walls too.
  if (isSpawnMode && (!isInOwnArea || map.IsFullExtend(_team.Side))) _visuals.Indicators.ShowCenterWallAreaIndicator();
}

void Selection::ShowRefusal(std::string_view textKey) const {
  _team.Battle().Raise(&GameControlListener::OnNoticeAboutCancelledAction, Nls::Str(textKey));
}

}  // namespace velmor
