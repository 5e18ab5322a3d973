// What the slots of champions and of spells share: they follow the finger, shrink away over the field, shake and pulse
// for attention, show a beginner's hint and can be locked. The slot's rectangle is what the finger has to hit.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class Label;
class SortingOverride;
class TeamHandler;

class BattleCardSlot : public Component {
 public:
  VELMOR_COMPONENT(BattleCardSlot, Component, SortingOverride, SlotGuide, SlotGuide_Text)

  Ref<velmor::SortingOverride> SortingOverride;
  Ref<Node> SlotGuide;
  Ref<Label> SlotGuide_Text;

  bool IsLocked() const { return _isLocked; }
  void Lock() { SetLocked(true); }
  void Unlock() { SetLocked(false); }

  void ShowSlotGuide();
  void HideSlotGuide();
  // The guide makes way while the slot is held.
  void OnSlotPressed();
  void OnSlotReleased();

  // Where the slot is now, and where it rests. Both take a point on the screen.
  bool IsInSlotArea(Vec2 position) const;
  bool IsInSlotOriginalArea(Vec2 position) const;

  void OnButtonPressed();
  // The finger is over the field.
  void OnButtonPressing();
  void OnButtonPressingInCancelArea(Vec2 position);
  // Chosen by a tap, and waiting for the second.
  void OnButtonClicked();
  // Back to its place and size.
  void ResetFormat();

 protected:
  // Takes the present pose as the one to come back to.
  void RememberRestingPose();
  Vec3 RestingPosition() const { return _restingPosition; }

  void SetShaking(bool isShaking);
  void StartUsableAnimation();
  // Replaces whatever is moving or scaling the slot.
  void Animate(Tween motion);
  void SetCanvasOverrideSorting(bool overrideSorting);
  void SetSlotGuideVisibility();

  virtual bool IsGuideAllowed() const { return !_isLocked; }
  virtual void OnLockChanged() = 0;

  // Tests false once the battle is gone, and with it the card.
  Ref<TeamHandler> _team;

 private:
  void SetLocked(bool isLocked);
  bool IsInAreaAround(Vec3 localCenter, Vec2 position) const;

  Vec3 _restingPosition{0};
  bool _isLocked = false;
  bool _isShowSlotGuide = false;
  bool _isSlotPressed = false;
  bool _isShrinking = false;
  Tween _motion;
  Tween _shake;
};

}  // namespace velmor
