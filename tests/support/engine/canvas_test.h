// An engine with the game's theme and one screen canvas, for tests of what is shown on it.
#pragma once

#include "engine/canvas/canvas_system.h"
#include "support/engine/test_engine.h"

namespace velmor {

class CanvasEngine : public TestEngine {
 public:
  explicit CanvasEngine(DisplayMode mode = DisplayMode::None);

  // Puts these elements on a canvas of their own and lets a frame pass.
  Node& Show(std::string_view elements);

  // Adds the sprite "<name>" of that many pixels, its left half in one colour and its right half in another.
  void AddSprite(const std::string& name, glm::ivec2 size, Color left, Color right);
};

class CanvasTest : public testing::Test, public CanvasEngine {
 public:
  using CanvasEngine::CanvasEngine;

 protected:
  void TearDown() override { G::Engine().Shutdown(); }
};

}  // namespace velmor
