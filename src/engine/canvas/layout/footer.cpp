/*
 * Moves the lower edge of a body node between its first height and the foot of the band, depending
 * on whether the band has an active child.
 */
#include "engine/canvas/layout/footer.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"

namespace velmor {

void Footer::OnEnable() {
  _isStale = true;
  G::Canvases().Layouts.Add(*this);
}

void Footer::OnDisable() { G::Canvases().Layouts.Remove(*this); }

void Footer::Arrange() {
  _isStale = false;
  const Node& band = GetNode();
  // Read once, before the first move, because later the body may already stand lowered.
  if (!_raisedFoot) _raisedFoot = Body->OffsetMin().y;
  const bool shows = std::ranges::any_of(band.Children(),
                                         [](const Node& child) { return child.ActiveSelf() && !child.IsDestroyed(); });
  // The band's foot, measured from the body's lower anchor as the body's own offsets are.
  const float height = band.Parent()->Size().y;
  // Anchors 0.1 apart in a parent 500 high add 50 to the band's own offset.
  const float bandFoot = (band.AnchorMin().y - Body->AnchorMin().y) * height + band.OffsetMin().y;
  const float foot = shows ? *_raisedFoot : bandFoot;
  if (Body->OffsetMin().y == foot) return;
  Body->SetOffsets({Body->OffsetMin().x, foot}, Body->OffsetMax());
}

}  // namespace velmor
