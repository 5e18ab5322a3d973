/*
 * Moves, scales and shakes a card slot while a finger handles it. Most steps begin with
 * ResetFormat, which returns the slot to the pose stored by RememberRestingPose, so that must have
 * run before. Pulse and shrink share one tween, _motion, which is replaced through Animate, while
 * the shake turns the slot in a tween of its own and can run beside it.
 */
#include "battle_ui/hud/cards/battle_card_slot.h"

#include "battle/simulation/team/hand_dealer.h"
#include "core/math/geometry.h"
#include "core/math/random.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "resources/constants.h"

namespace velmor {
namespace {

constexpr float kShrunkScale = 0.3f;
constexpr Vec3 kSelectedLift{0, 20, 0};
constexpr float kPulseStepSeconds = 0.1f;
constexpr Vec3 kShakeTilt{0, 0, 1};
constexpr float kShakeSeconds = 0.07f;
constexpr float kMaxShakeDelay = 0.2f;

}  // namespace

void BattleCardSlot::SetLocked(bool isLocked) {
  _isLocked = isLocked;
  // Comes after the flag is set, because the derived slot may read IsLocked while it redraws.
  OnLockChanged();
  SetSlotGuideVisibility();
}

void BattleCardSlot::ShowSlotGuide() {
  _isShowSlotGuide = true;
  SetSlotGuideVisibility();
}

void BattleCardSlot::HideSlotGuide() {
  _isShowSlotGuide = false;
  SetSlotGuideVisibility();
}

void BattleCardSlot::OnSlotPressed() {
  _isSlotPressed = true;
  SetSlotGuideVisibility();
}

void BattleCardSlot::OnSlotReleased() {
  _isSlotPressed = false;
  SetSlotGuideVisibility();
}

void BattleCardSlot::SetSlotGuideVisibility() {
  SlotGuide->SetActive(_isShowSlotGuide && !_isSlotPressed && IsGuideAllowed());
}

void BattleCardSlot::RememberRestingPose() { _restingPosition = GetNode().LocalPosition(); }

bool BattleCardSlot::IsInSlotArea(Vec2 position) const { return IsInAreaAround(GetNode().LocalPosition(), position); }

bool BattleCardSlot::IsInSlotOriginalArea(Vec2 position) const { return IsInAreaAround(_restingPosition, position); }

// The slot's own scale counts, so a card that pulses or shrinks is hit where it is drawn.
bool BattleCardSlot::IsInAreaAround(Vec3 localCenter, Vec2 position) const {
  // A width of 100 at scale 0.3 is hit over 30. This holds for the resting area too, which shrinks
  // with the card.
  const Vec2 size = GetNode().Size() * Vec2(GetNode().LocalScale());
  // The centre is given in the parent's space, so the screen point has to be brought there as
  // well.
  const Vec3 point = GetNode().Parent()->WorldToLocal(ScreenToCanvas(position));
  return EngineUtility::IsInArea(point, localCenter, size.x, size.y);
}

void BattleCardSlot::OnButtonPressed() {
  ResetFormat();
  SetCanvasOverrideSorting(true);
}

void BattleCardSlot::OnButtonPressing() {
  // Further calls during the same shrink must not start it anew.
  if (_isShrinking) return;
  // The card is on its way into the field, so a shrink that is stopped half-way still ends with the slot put away.
  Animate(Tweens::Scale(GetNode(), kShrunkScale, HandDealer::kSpellCardHideDuation).OnKill(this, [this] {
    SetActive(false);
  }));
  // Has to follow Animate, which clears the flag.
  _isShrinking = true;
}

void BattleCardSlot::OnButtonPressingInCancelArea(Vec2 position) {
  // Undoes a shrink begun over the field, so the card is at full size under the finger again.
  ResetFormat();
  const Vec2 point(GetNode().Parent()->WorldToLocal(ScreenToCanvas(position)));
  GetNode().SetLocalPosition({point, 0});
  GetNode().SetAsLastSibling();
}

void BattleCardSlot::OnButtonClicked() {
  ResetFormat();
  GetNode().SetLocalPosition(_restingPosition + kSelectedLift);
}

void BattleCardSlot::ResetFormat() {
  // The empty motion stops the running one without its ending; a shrink's ending would put the
  // slot away.
  Animate({});
  GetNode().SetLocalScale(1);
  GetNode().SetLocalPosition(_restingPosition);
  SetActive(true);
}

void BattleCardSlot::Animate(Tween motion) {
  // The new motion takes over from the old one, whose ending would undo it.
  std::exchange(_motion, std::move(motion)).KillWithoutEnding();
  _isShrinking = false;
}

void BattleCardSlot::StartUsableAnimation() {
  // A card that is shrinking or flying in has to get where it is going.
  if (_isShrinking || _motion.IsPlaying()) return;
  Node& node = GetNode();
  Animate(Tweens::Sequence(this)
              .Append(Tweens::Scale(node, 1.1f, kPulseStepSeconds))
              .Append(Tweens::Scale(node, 0.95f, kPulseStepSeconds))
              .Append(Tweens::Scale(node, 1, kPulseStepSeconds)));
}

void BattleCardSlot::SetShaking(bool isShaking) {
  Node& node = GetNode();
  if (!isShaking) {
    _shake.Kill();
    // Killing the tween would leave the slot at whatever tilt it had reached.
    node.SetLocalEulerAngles({});
  } else if (_shake.IsDone()) {
    // Reached when no shake is running, so repeated calls do not restart it. The random delay of
    // up to 0.2 seconds keeps neighbouring cards out of step.
    _shake = Tweens::Sequence(this)
                 .Append(Tweens::LocalRotate(node, -kShakeTilt, kShakeSeconds))
                 .Append(Tweens::LocalRotate(node, kShakeTilt, kShakeSeconds))
                 .SetLoops(kLoopForever, LoopType::Yoyo)
                 .SetDelay(RandomUtility::GetRandomFloat() * kMaxShakeDelay);
  }
}

void BattleCardSlot::SetCanvasOverrideSorting(bool overrideSorting) {
  SortingOverride->SortingOrder = Constant::Layer::BattleCardSortingOrder;
  SortingOverride->SetEnabled(overrideSorting);
}

}  // namespace velmor
