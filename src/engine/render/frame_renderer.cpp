/*
 * Renders a frame: each camera's world in order of depth, then the screen's canvas on top.
 * CastStages runs first, because the world must leave out whatever stands on a stage. All views
 * and stages share one DrawList, which is refilled for each and painted before the next begins.
 * DrawStage relies on the painters and casts that Render has set up.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/cameras/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/drawing/effect_painter.h"
#include "engine/render/drawing/filter_painter.h"
#include "engine/render/drawing/solid_painter.h"
#include "engine/render/gl/state.h"
#include "engine/render/shapes/scenery.h"
#include "engine/render/stage.h"
#include "engine/system/window.h"

namespace velmor {
namespace {

std::vector<Camera*> CamerasInOrder() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::AllEnabled()) {
    if (camera->Sees.Mask != 0) cameras.push_back(camera);
  }
  // The id settles equal depths, so that such cameras do not swap places between frames.
  std::ranges::sort(cameras, {},
                    [](Camera* camera) { return std::pair(camera->Depth, camera->GetNode().InstanceId()); });
  return cameras;
}

Vec3 LightOverShoulder(const View& view) {
  const Vec3 seen(view.Mirrored ? 0.52f : -0.52f, 0.52f, -0.68f);
  // The transpose of a rotation is its inverse, which takes the direction from the view into the
  // world. The flipped x keeps the light on the same side of a mirrored picture.
  return glm::transpose(glm::mat3(view.ViewMatrix)) * Normalized(seen);
}

}  // namespace

struct FrameRenderer::Painters {
  DrawList List;
  SolidPainter Solids;
  EffectPainter Effects;
  FilterPainter Filters;

  void PaintList() {
    // Each list starts with fresh depth, so its solids cover earlier lists whatever their
    // distance.
    if (List.HasSolids()) gl::ClearDepth();
    Solids.PaintOpaque(List);
    Solids.PaintFading(List);
    Effects.Paint(List);
  }
};

FrameRenderer::FrameRenderer(Window& window) : _window(window) {}

// Defined here, where Painters is complete and can be destroyed.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render(CanvasDrawer* canvas) {
  if (!_window.Draws()) return;
  gl::RenderTarget& target = _window.BeginFrame();
  if (!_painters) _painters = std::make_unique<Painters>();
  // Must precede CastStages: last frame's marks then no longer match, and need no clearing.
  ++_frame;
  CastStages();

  const std::vector<Camera*> cameras = CamerasInOrder();
  const Color background = cameras.empty() ? Color::Black() : cameras.front()->Background;
  gl::ClearColor({background.R, background.G, background.B, 1});
  for (const Camera* camera : cameras) DrawCamera(*camera, target, canvas);

  target.Bind();
  View screen = UiCamera().GetView(target.Size());
  screen.LayerMask = ~0u;
  if (canvas) canvas->DrawScreen(screen);
  _window.Present();
}

// Asked anew each frame, since a model may be moved onto a stage at any time.
void FrameRenderer::CastStages() {
  for (Stage* stage : Stage::AllEnabled()) {
    stage->_cast = stage->GetNode().GetComponentsInChildren<Drawable>();
    // A drawable under a nested stage belongs to that stage alone.
    std::erase_if(stage->_cast, [&](const Drawable* drawable) {
      return !drawable->Enabled() || drawable->GetNode().GetComponentInParent<Stage>() != stage;
    });
    for (Drawable* drawable : stage->_cast) drawable->_stagedFrame = _frame;
  }
}

void FrameRenderer::DrawCamera(const Camera& camera, gl::RenderTarget& target, CanvasDrawer* canvas) {
  // On a target of 1920 by 1080, a viewport of (0.5, 0, 0.5, 1) becomes (960, 0, 960, 1080).
  const glm::ivec4 pixels = glm::round(camera.Viewport * Vec4(target.Size(), target.Size()));
  gl::SetViewport(pixels);
  const View view = camera.GetView({pixels.z, pixels.w});
  GatherWorld(view);
  _painters->PaintList();
  if (canvas) canvas->DrawWorld(view);
  // Last, so that the filters also take in what the canvas drew in the world; the screen's canvas
  // comes later and stays as it is.
  _painters->Filters.Paint(camera, target);
}

void FrameRenderer::GatherWorld(const View& view) {
  const std::span<Light* const> lights = Light::AllEnabled();
  DrawList& list = _painters->List;
  // The first enabled light alone counts. It is negated because the list wants the way towards the
  // light.
  list.Begin(view, {.LightDirection = lights.empty() ? LightOverShoulder(view) : -lights.front()->GetNode().Forward()});
  for (Scenery* scenery : Scenery::AllEnabled()) scenery->AddTo(list);
  for (Drawable* drawable : Drawable::AllEnabled()) {
    const bool seen = view.LayerMask & Layers::Mask(drawable->GetNode().Layer());
    if (seen && drawable->_stagedFrame != _frame) drawable->AddTo(list);
  }
}

void FrameRenderer::DrawStage(const Stage& stage, const View& view, float alpha, std::optional<glm::ivec4> scissor) {
  // The cast of a disabled stage is not renewed and may hold drawables that are gone.
  if (!stage.IsActiveAndEnabled()) return;
  DrawList& list = _painters->List;
  // These follow the order of Staging's fields; the two floats could be swapped without an error.
  list.Begin(view, {LightOverShoulder(view), false, alpha, stage.OutlineScale, std::move(scissor)});
  for (Drawable* drawable : stage._cast) drawable->AddTo(list);
  _painters->PaintList();
}

}  // namespace velmor
