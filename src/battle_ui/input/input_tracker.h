// A developer's overlay that paints where the finger has pressed and how it has moved, for as long as its node is
// active. The strokes are translucent, so a much-used place grows darker. Nothing depends on it.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace velmor {

class InputTracker : public Component {
 public:
  VELMOR_COMPONENT(InputTracker, Component, UseInputTracking, UseClickTracking, Moves, Presses, Stroke)

  bool UseInputTracking = true;
  bool UseClickTracking = true;
  // The parents of the two traces, and what each of their strokes is copied from.
  Ref<Node> Moves, Presses, Stroke;

  void Clear();

 private:
  void OnEnable() override { Clear(); }
  void OnFrame() override;

  Node& Paint(Node& trace, Vec2 center, Vec2 size) const;
  void ExtendTrace(Node& trace, std::optional<Vec2>& last, Vec2 position) const;

  std::optional<Vec2> _lastPressedPosition;
  std::optional<Vec2> _lastPressingPosition;
};

}  // namespace velmor
