// A window onto content that is larger than it. The content follows a drag or the wheel, glides on when let go, and
// springs back from beyond its ends. The clipping is left to a `Mask`, so it goes on while the view is disabled.
#pragma once

#include "core/records/enum_table.h"
#include "engine/canvas/events/pointer_handler.h"

namespace velmor {

VELMOR_FLAGS(ScrollAxes, int, None = 0, Horizontal = 1, Vertical = 2, Both = Horizontal | Vertical);

class ScrollView : public CanvasComponent, public DragHandler {
 public:
  VELMOR_COMPONENT(ScrollView, Component, Content, Axes, BarColor, OnValueChanged)

  // The first child when none is named. One left at the default anchors and pivot is pinned to the view's start and
  // given its breadth, and a layout on it fits its children.
  OptionalRef<Node> Content;
  // `None` locks the view.
  ScrollAxes Axes = ScrollAxes::Vertical;
  // Of the thin bar that shows how much more there is.
  Color BarColor = Color::White().WithAlpha(0.3f);
  // Units per second.
  Vec2 Velocity{0};
  // With the normalised position, after each frame in which the content moved or was resized.
  Signal<Vec2> OnValueChanged;

  // From 0 at the left or the bottom end to 1 at the right or the top. It is 0 when there is nothing to scroll.
  Vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  // The normalised position that would bring the middle of a node in the content to the middle of the view, on each
  // axis that has something to scroll; not held between 0 and 1.
  Vec2 NormalizedPositionCentring(const Node& item) const;
  // Moves the content there at once, as near as its ends allow, along the axes that scroll.
  void CenterOn(const Node& item);
  // Whether the middle of a node in the content lies inside the view.
  bool Shows(const Node& item) const;

  void StopMovement();
  bool IsDragging() const { return _isDragging; }

  bool CatchesPointer() const override { return true; }
  bool DrawsOverChildren() const override { return true; }
  void DrawOverChildren(Painter& painter) override;

 private:
  // Along one axis, in the view's own space.
  struct Extent {
    // How much longer the content is than the view.
    float Slack;
    // How far the view's low edge is from the content's; within 0 and `Slack` at rest.
    float Offset;

    float Overshoot() const { return Offset - Clamp(Offset, 0, Slack); }
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnAfterFrame() override;

  void OnGrab() override { StopMovement(); }
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
  bool OnWheel(Vec2 notches) override;

  bool Scrolls(int axis) const { return static_cast<int>(Axes) & 1 << axis; }
  Node& ContentNode() const;
  void PinContent();
  Extent Measure(int axis) const;
  void MoveContent(int axis, float distance);
  void SetNormalizedPosition(int axis, float position);
  void Glide(int axis, float seconds);

  bool _isDragging = false;
  // Where the drag began, in the view's space, and the content's anchored position then.
  Vec2 _grabPoint{0};
  Vec2 _grabbedAt{0};
  // What the wheel has asked for and the content has not travelled yet.
  Vec2 _wheelTravel{0};
  Rect _reported;
};

}  // namespace velmor
