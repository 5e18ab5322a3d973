/*
 * Turns a State into driver settings, setting switches off as well as on so that nothing carries
 * over, and clears buffers regardless of the settings left by earlier draws.
 */
#include "engine/render/gl/state.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/driver.h"

namespace velmor::gl {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Apply(const State& state) {
  const DriverCall call;
  Switch(GL_BLEND, state.Blend != Blend::Off);
  // Alpha channels add up as coverage in both modes: 0.5 drawn over 0.5 gives 0.5 + 0.5 * (1 -
  // 0.5) = 0.75.
  glBlendFuncSeparate(state.Blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, state.Cull != Cull::Off);
  glCullFace(state.Cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, state.DepthTest);
  // Fragments at equal depth pass, so the same surface can be drawn over itself.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.DepthWrite);
  Switch(GL_SCISSOR_TEST, state.Scissor.has_value());
  if (state.Scissor) glScissor(state.Scissor->x, state.Scissor->y, state.Scissor->z, state.Scissor->w);
}

void SetViewport(glm::ivec4 pixels) {
  const DriverCall call;
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
}

void ClearColor(glm::vec4 color) {
  const DriverCall call;
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.x, color.y, color.z, color.w);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  const DriverCall call;
  glDisable(GL_SCISSOR_TEST);
  // The depth mask also governs clearing: with writes off, the clear would leave the depth as it
  // was.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Finish() {
  const DriverCall call;
  glFinish();
}

Statistics& FrameStatistics() {
  static Statistics statistics;
  return statistics;
}

}  // namespace velmor::gl
