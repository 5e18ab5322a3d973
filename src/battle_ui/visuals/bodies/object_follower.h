// Keeps a shadow, a ring or an aura on the ground under a unit, without turning with it. While the unit is gone it
// waits below the ground.
#pragma once

#include "battle_ui/visuals/bodies/unit_anchor.h"
#include "engine/scene/component.h"

namespace velmor {

class ObjectFollower : public Component {
 public:
  void Init(UnitAnchor unit, float offsetFromGround, bool followDirection);

 private:
  void OnAfterFrame() override;

  UnitAnchor _unit;
  float _offsetFromGround = 0;
  bool _followDirection = false;
};

}  // namespace velmor
