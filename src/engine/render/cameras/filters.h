// Filters work on a camera's finished picture, before later cameras draw over it. They sit on the camera's node, and
// cost nothing until they are enabled.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

// A ring of distortion that runs from the middle of the picture out past its corners.
class ShockWaveFilter : public Component {
 public:
  // From 0 to 1.
  float Progress = 0;

  VELMOR_COMPONENT(ShockWaveFilter, Component, Progress)
};

// Whatever is brighter than the precision bleeds light: everything at 0, nothing at 1.
class GlowFilter : public Component {
 public:
  float Precision = 0.6f;

  VELMOR_COMPONENT(GlowFilter, Component, Precision)
};

}  // namespace velmor
