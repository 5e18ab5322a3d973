// A small battlefield made of nothing but the renderer's own elements, for its tests and for looking at. The
// figures have as many parts as the game's largest, and the effects are as busy as its busiest.
#pragma once

#include "support/engine/test_engine.h"

namespace velmor {

class ToyField {
 public:
  // Makes the templates "Knight", "Wizard", "Fireball" and "Burst" available.
  static void AddTemplates(MemoryAssets& assets);

  // A camera, a map, and so many figures, all in view; every third has an effect.
  ToyField(TestEngine& engine, int figureCount);
};

}  // namespace velmor
