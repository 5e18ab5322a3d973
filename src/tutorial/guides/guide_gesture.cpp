#include "tutorial/guides/guide_gesture.h"

#include "engine/animation/tweens.h"

namespace velmor {
namespace {

constexpr float kPressedGestureTime = 0.2f;

}  // namespace

void GuideGesture::Show(Guide guide) {
  Hide();
  _task = StartTask(ProcessGuide(std::move(guide)));
}

void GuideGesture::Hide() {
  _task.Stop();
  HideHand();
}

Task GuideGesture::ProcessGuide(Guide guide) {
  for (;; co_await NextFrame{}) {
    _path = guide.FindPath();
    if (_path) co_await ProcessDrag(guide);
    HideHand();
    co_await WaitForSeconds{guide.DelayTime};
  }
}

Task GuideGesture::ProcessDrag(Guide guide) {
  if (!_path) co_return;
  Hand->SetPosition(Vec3(_path->Start, 0));
  SetPressed(guide.Frame, false);
  Hand->SetActive(true);
  co_await WaitForSeconds{kPressedGestureTime};

  SetPressed(guide.Frame, true);
  co_await WaitForSeconds{kPressedGestureTime};
  co_await (_move = Follow(guide.FindPath, guide.AniTime, true));
  if (!_path) co_return;

  SetPressed(guide.Frame, false);
  co_await (_move = Follow(guide.FindPath, kPressedGestureTime, false));
}

// The path is asked again every frame: a finger that pointed where a walking enemy was when it set off would lead the
// player to drop the card beside it, and a spell that needs a target would be refused.
Tween GuideGesture::Follow(std::function<std::optional<Path>()> findPath, float seconds, bool isMoving) {
  return Tweens::Custom(*Hand, seconds, [this, findPath = std::move(findPath), isMoving] {
    return [this, findPath, isMoving](float progress) {
      _path = findPath();
      if (!_path) return HideHand();
      Hand->SetPosition(Vec3(isMoving ? Lerp(_path->Start, _path->Destination, progress) : _path->Destination, 0));
    };
  });
}

void GuideGesture::SetPressed(const Ref<Node>& frame, bool isPressed) {
  FingerReleased->SetActive(!isPressed);
  FingerPressed->SetActive(isPressed);
  if (frame) frame->SetActive(isPressed);
}

void GuideGesture::HideHand() {
  _move.Kill();
  _path.reset();
  for (const Ref<Node>& node : {Hand, ChampionSlot, SpellSlot, UltimateSpellSlot}) node->SetActive(false);
}

}  // namespace velmor
