// The root of a tree of flat things, and the components that change a whole branch of it: its transparency, its place
// in the drawing order, and how far it may reach. Nothing flat is drawn or can be touched unless it is under a Canvas.
#pragma once

#include "engine/canvas/canvas_component.h"

namespace velmor {

class Camera;

// On the screen it is 1280 x 720 with its centre at the world's origin. In the world it keeps its own size and pose,
// is seen by the cameras that see its layer, and takes no pointer events.
class Canvas : public Component {
 public:
  VELMOR_COMPONENT(Canvas, Component, World, SortingOrder)

  bool World = false;
  // Higher is drawn later and touched first.
  int SortingOrder = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// While enabled, lifts its branch out of sibling order and out of the masks above it, to a sorting order of its own.
class SortingOverride : public CanvasComponent {
 public:
  VELMOR_COMPONENT(SortingOverride, Component, SortingOrder, KeepsDrags)

  int SortingOrder = 0;
  // The branch is lifted out of the pointer's way up its tree as well: a press inside it is grabbed, dragged and
  // wheeled only by what lies inside it, never by a list that it was lifted out of. Its clicks go on as before.
  bool KeepsDrags = false;

  void Affect(Inherited& inherited) const override;
};

class CanvasGroup : public CanvasComponent {
 public:
  VELMOR_COMPONENT(CanvasGroup, Component, Alpha, Grayscale, BlocksPointer)

  float Alpha = 1;
  bool Grayscale = false;
  // When false the pointer goes through the whole branch. Transparency alone never lets it through.
  bool BlocksPointer = true;

  void Affect(Inherited& inherited) const override;
};

// Clips the node's children to its rectangle.
class Mask : public CanvasComponent {
 public:
  VELMOR_COMPONENT(Mask, Component)

  std::optional<Rect> ChildClip() const override { return GetNode().LocalRect(); }
};

// Takes the colour out of a node and everything below it, or gives it back.
void SetGrayscale(Node& node, bool grayscale);

// Between the screen, whose origin is bottom left, and the world positions of nodes on a screen canvas.
Vec3 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec3 position);

// A camera's viewport point in canvas units, measured from the canvas's pivot.
Vec2 WorldToCanvasPosition(const Canvas& canvas, const Camera& camera, Vec3 position);

// Whether a position on a screen canvas lies in the node's rectangle, edges included, taken at scale 1.
bool IsInArea(Vec3 hitPosition, const Node& target);

// Unlike `IsInArea`, this follows the node's scale and rotation.
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);

// The middle of the node's rectangle in the world, which its position need not be, as its pivot may lie elsewhere.
Vec3 WorldMiddleOf(const Node& node);
// The same on the screen, whose origin is bottom left.
Vec2 ScreenMiddleOf(const Node& node);

}  // namespace velmor
