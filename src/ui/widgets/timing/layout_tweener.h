// Plays the entrance of a list's items. The layout would put them straight back and the scroll view would chase them,
// so both are switched off meanwhile.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/layout/layout_group.h"
#include "ui/widgets/timing/tween_manager.h"

namespace velmor {

class LayoutTweener : public Referable {
 public:
  // Either may be empty.
  LayoutTweener(Ref<ScrollView> scrollView, Ref<LayoutGroup> layoutGroup)
      : _scrollView(scrollView), _layoutGroup(layoutGroup) {}
  // The entrance that is still playing stops with its list, which then needs nothing switched back on.
  ~LayoutTweener() { ExpireRefs(); }

  // All start together. Without `enableLayoutGroup` the items stay where the tweens leave them.
  void Play(const std::vector<Tween>& tweens, bool enableLayoutGroup);
  void EnsureComplete() const { _sequence.Complete(); }
  // Finishes the entrance, switches both back on and scrolls to 0.
  void ResetLayoutGroupState();

 private:
  void SwitchOff();
  void SwitchOn(Vec2 scrollPosition);

  Ref<ScrollView> _scrollView;
  Ref<LayoutGroup> _layoutGroup;
  TweenManager _tweens;
  Sequence _sequence;
  Vec2 _preservedScrollPosition{0};
};

}  // namespace velmor
