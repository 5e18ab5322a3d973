// Canvases flattened into the order in which they are drawn. Drawing reads the list forwards and the pointer reads it
// backwards, so what is seen on top is always what is touched. It is good only until the scene next changes.
#pragma once

#include <span>
#include <vector>

#include "engine/canvas/canvas.h"

namespace velmor {

class Stage;
struct View;

class DisplayList {
 public:
  // Among equal sorting orders, a later canvas covers an earlier one.
  void Build(std::span<Canvas* const> canvases);

  void Draw(Painter& painter, const View& view, bool clipToScreen);
  Node* HitTest(Vec2 screenPoint) const;

 private:
  struct Entry {
    Inherited State;
    CanvasComponent* Flat = nullptr;
    Stage* Solid = nullptr;
    bool IsOverChildren = false;
  };

  void Visit(const Node& node, Inherited state);
  Inherited Clipped(Inherited state, const Node& node, const Rect& rect);
  std::span<const Vec4> ClipOf(const Inherited& state) const;

  const Component* _root = nullptr;
  std::vector<Entry> _entries;
  // In world space; each keeps the points with which its dot product is not negative.
  std::vector<Vec4> _planes;
};

}  // namespace velmor
