/*
 * Passes a stage's drawing on to the installed frame renderer, which may read its private cast.
 */
#include "engine/render/stage.h"

#include "engine/render/frame_renderer.h"

namespace velmor {

void Stage::Draw(const View& view, float alpha, std::optional<glm::ivec4> scissor) {
  Installed<FrameRenderer>::Get().DrawStage(*this, view, alpha, std::move(scissor));
}

}  // namespace velmor
