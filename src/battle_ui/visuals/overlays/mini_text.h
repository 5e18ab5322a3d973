// A short label kept over a unit: a fixed distance above it or at a fixed height over the ground, and nudged towards
// the camera. It shows a text for so many seconds and goes with its unit's death.
#pragma once

#include <optional>
#include <string_view>

#include "battle_ui/visuals/bodies/unit_anchor.h"
#include "core/time/active_timer.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class MiniText : public Component {
 public:
  VELMOR_COMPONENT(MiniText, Component, Label)

  Ref<velmor::Label> Label;

  // With `heightBasedOnCharacter`, `height` is measured from the unit up; without, from the ground. `front` brings the
  // label that much closer to the camera. Whatever was counting down is forgotten.
  void Init(const UnitAnchor& unit, float height, bool heightBasedOnCharacter, float front, Color color,
            bool inActiveOnDead);
  // Nothing while the unit is dead or gone. A text comes with the time it stays, counted on the battle's steps.
  void SetText(std::string_view text, float seconds);

 private:
  void OnFixedStep() override;
  bool IsUnitGone() const;

  UnitAnchor _unit;
  float _height = 0;
  bool _heightBasedOnCharacter = false;
  float _front = 0;
  // Kept, though the label goes with its unit's death either way.
  bool _inActiveOnDead = false;
  std::optional<ActiveTimer> _showTimer;
  bool _hasWarned = false;
};

}  // namespace velmor
