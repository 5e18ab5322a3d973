// The base of every component that has a say in what a canvas shows or where the pointer lands. The canvas walks its
// nodes in sibling order and asks each of these what it passes on to the nodes below, what it draws and what it
// catches.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace velmor {

class Painter;

// What a node takes over from those above it.
struct Inherited {
  float Alpha = 1;
  bool Grayscale = false;
  bool BlocksPointer = true;
  int SortingOrder = 0;
  // The masks in force, as a range of the display list's planes.
  int FirstClipPlane = 0;
  int ClipPlaneCount = 0;
};

class CanvasComponent : public Component {
 public:
  // Changes what this node and those below it inherit.
  virtual void Affect(Inherited&) const {}
  virtual void Draw(Painter&) {}
  // Whether the pointer stops at the node's rectangle.
  virtual bool CatchesPointer() const { return false; }

  // The part of the node outside which its children neither show nor take the pointer.
  virtual std::optional<Rect> ChildClip() const { return std::nullopt; }
  // At most one component of a node may.
  virtual bool DrawsOverChildren() const { return false; }
  virtual void DrawOverChildren(Painter&) {}
};

}  // namespace velmor
