// The band of buttons along the foot of a panel. While none of them shows, the panel's body reaches down over the
// band's room, so that a panel whose buttons are all hidden keeps no empty strip for them.
#pragma once

#include <optional>

#include "engine/canvas/layout/layout_queue.h"

namespace velmor {

class Footer : public Component, public Arranger {
 public:
  VELMOR_COMPONENT(Footer, Component, Body)

  // A sibling of the band, whose foot stands above it in the template.
  Ref<Node> Body;

  bool NeedsArranging() const override { return _isStale; }
  void Arrange() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override { _isStale = true; }

  // Where the template put the body's foot, above the band.
  std::optional<float> _raisedFoot;
  bool _isStale = true;
};

}  // namespace velmor
