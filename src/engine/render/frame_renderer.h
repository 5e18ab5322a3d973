// Draws one frame: each camera by depth, with its shapes, its world canvases and its filters, and then the screen's
// canvas. It also keeps the rosters of cameras, drawables and colliders, so it is there even when nothing is drawn, and
// has to outlive every node.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/service.h"
#include "engine/render/roster.h"
#include "engine/render/view.h"

namespace velmor {

class Camera;
class Collider;
class ComponentRegistry;
class Drawable;
class Light;
class Scenery;
class Stage;
class Window;
namespace gl {
class RenderTarget;
}

class FrameRenderer {
 public:
  explicit FrameRenderer(Window& window);
  ~FrameRenderer();

  // Draws and presents; nothing at all when the window does not draw.
  void Render(CanvasDrawer* canvas);

 private:
  friend Stage;
  struct Painters;

  void CastStages();
  void DrawCamera(const Camera& camera, gl::RenderTarget& target, CanvasDrawer* canvas);
  void GatherWorld(const View& view);
  void DrawStage(const Stage& stage, const View& view, float alpha, std::optional<glm::ivec4> scissor);

  Installed<FrameRenderer> _installed{*this};
  Service<Roster<Camera>> _cameras;
  Service<Roster<Light>> _lights;
  Service<Roster<Drawable>> _drawables;
  Service<Roster<Scenery>> _sceneries;
  Service<Roster<Stage>> _stages;
  Service<Roster<Collider>> _colliders;
  Window& _window;
  std::unique_ptr<Painters> _painters;
  std::uint64_t _frame = 0;
};

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace velmor
