// Layouts settle once a frame, just before drawing, and only where something changed. A container may size a text,
// whose new height resizes the container, so they are gone over until nothing moves any more.
#pragma once

#include <vector>

#include "core/records/enum_table.h"
#include "engine/scene/component.h"

namespace velmor {

// The sides of a node that follow its content.
VELMOR_FLAGS(ContentFit, int, None = 0, Width = 1, Height = 2, Both = Width | Height);

constexpr bool FitsAxis(ContentFit fit, int axis) { return static_cast<int>(fit) & 1 << axis; }

// A component that sets the size of its node or the places of its children.
class Arranger {
 public:
  virtual bool NeedsArranging() const = 0;
  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;
};

class LayoutQueue {
 public:
  void Add(Arranger& arranger) { _arrangers.push_back(&arranger); }
  void Remove(Arranger& arranger) { std::erase(_arrangers, &arranger); }

  void Settle() const;

 private:
  std::vector<Arranger*> _arrangers;
};

// Lays out the node and everything below it now, for code that needs the sizes or places at once.
void RebuildLayout(Node& root);

}  // namespace velmor
