#include "ui/widgets/buttons/touch_behaviours.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

namespace velmor {

void NonblockingButton::OnFrame() {
  const auto touches = G::Input().Touches();
  if (touches.empty()) return;
  if (!ExcludedRectTf || !IsInArea(ScreenToCanvas(touches.front().Position), *ExcludedRectTf)) OnClick();
}

// The lift of the very click that activated the node does not count.
void DisableOnTouch::OnFrame() {
  const auto touches = G::Input().Touches();
  if (!touches.empty() && touches.front().Phase != TouchPhase::Ended) SetActive(false);
}

}  // namespace velmor
