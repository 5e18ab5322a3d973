// The fixed-function settings of a draw call as one value, and the counters of what has been drawn. Whoever draws
// applies a whole State first, so nobody depends on what the previous drawer left behind.
#pragma once

#include <glm/vec4.hpp>
#include <optional>

namespace velmor::gl {

// Premultiplied also covers additive drawing: a fragment with alpha 0 only adds its colour.
enum class Blend { Off, Alpha, Premultiplied };

enum class Cull { Off, Back, Front };

struct State {
  gl::Blend Blend = Blend::Off;
  gl::Cull Cull = Cull::Off;
  bool DepthTest = false;
  bool DepthWrite = false;
  // Pixels from the bottom left: x, y, width, height.
  std::optional<glm::ivec4> Scissor;
};

void Apply(const State& state);
void SetViewport(glm::ivec4 pixels);

// Both clear the whole target, and leave the scissor off.
void ClearColor(glm::vec4 color);
void ClearDepth();

// Blocks until everything submitted has been drawn. For measuring.
void Finish();

struct Statistics {
  int DrawCalls = 0;
  int Triangles = 0;
};

// Counts since the window last began a frame.
Statistics& FrameStatistics();

}  // namespace velmor::gl
