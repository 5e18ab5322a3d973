#include "ui/widgets/timing/layout_tweener.h"

#include "engine/animation/tweens.h"

namespace velmor {

void LayoutTweener::Play(const std::vector<Tween>& tweens, bool enableLayoutGroup) {
  // One that finished later would switch the layout back on under this one.
  _tweens.RemoveSequence(_sequence);
  SwitchOff();
  _sequence = _tweens.RegisterSequence(Tweens::Sequence(this));
  for (const Tween& tween : tweens) _sequence.Join(tween);
  // Also when the entrance is cut short, since nothing else would give the list back its layout and scrolling.
  _sequence.OnKill(this, [this, enableLayoutGroup] {
    _tweens.RemoveSequence(_sequence);
    if (enableLayoutGroup) SwitchOn(_preservedScrollPosition);
  });
}

void LayoutTweener::ResetLayoutGroupState() {
  EnsureComplete();
  SwitchOn(Vec2(0));
}

void LayoutTweener::SwitchOff() {
  if (_layoutGroup) _layoutGroup->SetEnabled(false);
  if (!_scrollView || !_scrollView->Enabled()) return;
  _preservedScrollPosition = _scrollView->NormalizedPosition();
  _scrollView->SetEnabled(false);
}

void LayoutTweener::SwitchOn(Vec2 scrollPosition) {
  if (_layoutGroup) _layoutGroup->SetEnabled(true);
  if (!_scrollView) return;
  _scrollView->SetEnabled(true);
  _scrollView->SetHorizontalNormalizedPosition(scrollPosition.x);
  _scrollView->SetVerticalNormalizedPosition(scrollPosition.y);
}

}  // namespace velmor
