/*
 * Registers canvases while they are enabled, lets components change what their branch inherits,
 * and converts between screen, canvas and world positions.
 */
#include "engine/canvas/canvas.h"

#include "core/math/geometry.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/cameras/camera.h"
#include "engine/system/screen.h"

namespace velmor {

void Canvas::OnEnable() {
  if (!World) GetNode().SetSize(Screen::Size);
  G::Canvases().Add(*this);
}

void Canvas::OnDisable() { G::Canvases().Remove(*this); }

void SortingOverride::Affect(Inherited& inherited) const {
  inherited.SortingOrder = SortingOrder;
  // Forgets the clip planes of the masks above, so they no longer cut this branch.
  inherited.ClipPlaneCount = 0;
}

void CanvasGroup::Affect(Inherited& inherited) const {
  // Groups add up: 0.5 inside 0.5 gives 0.25, and an inner group cannot undo an outer one's
  // greyness or let the pointer be blocked again.
  inherited.Alpha *= Alpha;
  inherited.Grayscale |= Grayscale;
  inherited.BlocksPointer &= BlocksPointer;
}

void SetGrayscale(Node& node, bool grayscale) { node.GetOrAddComponent<CanvasGroup>().Grayscale = grayscale; }

Vec3 ScreenToCanvas(Vec2 screenPoint) { return {screenPoint - Screen::Size / 2.f, 0}; }

Vec2 CanvasToScreen(Vec3 position) { return Vec2(position) + Screen::Size / 2.f; }

Vec2 WorldToCanvasPosition(const Canvas& canvas, const Camera& camera, Vec3 position) {
  const Vec2 viewport(camera.WorldToViewportPoint(position));
  const Vec2 size = canvas.GetNode().Size();
  // On a 1280 x 720 canvas with a central pivot, viewport (0.75, 0.5) becomes (960, 360) less
  // (640, 360), which is (320, 0).
  return viewport * size - size * canvas.GetNode().Pivot();
}

bool IsInArea(Vec3 hitPosition, const Node& target) {
  // The offset to the centre is added as it is, without the node's rotation or scale.
  const Vec3 centre = target.Position() + Vec3(target.LocalRect().Center(), 0);
  return EngineUtility::IsInArea(hitPosition, centre, target.Size().x, target.Size().y);
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
  // Solved in the screen's plane, so that a node's depth makes no difference and one scaled to nothing has no area.
  const Mat4& world = node.WorldMatrix();
  // The node's x and y axes as seen on the screen. Their inverse takes a screen offset from the
  // node's position back to local units, and it exists only when the determinant is not zero.
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  if (glm::determinant(axes) == 0) return false;
  return node.LocalRect().Contains(glm::inverse(axes) * (screenPoint - CanvasToScreen(world[3])));
}

Vec3 WorldMiddleOf(const Node& node) { return node.LocalToWorld(Vec3(node.LocalRect().Center(), 0)); }

Vec2 ScreenMiddleOf(const Node& node) { return CanvasToScreen(WorldMiddleOf(node)); }

}  // namespace velmor
