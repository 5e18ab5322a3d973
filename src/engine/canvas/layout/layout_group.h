// Rows, columns and grids. A group places its active children in sibling order, anchored to its top left corner, and
// does so again whenever one comes, goes or changes size. Switched off, it leaves them to be moved freely.
#pragma once

#include <span>

#include "engine/canvas/layout/alignment.h"
#include "engine/canvas/layout/layout_queue.h"

namespace velmor {

// Optional, on a child of a group.
class LayoutItem : public Component {
 public:
  VELMOR_COMPONENT(LayoutItem, Component, IgnoreLayout, Flex)

  bool IgnoreLayout = false;
  // In a row or column: this child's share of the length that the others leave.
  float Flex = 0;
};

// After changing one of its fields from code, call `RebuildLayout`.
class LayoutGroup : public Component, public Arranger {
 public:
  VELMOR_COMPONENT(LayoutGroup, Component, Padding, Align, Fit)

  Insets Padding;
  Alignment Align;
  ContentFit Fit = ContentFit::None;

  bool NeedsArranging() const override { return _isStale; }
  void Arrange() override;

 protected:
  explicit LayoutGroup(Alignment align) : Align(align) {}

  // The space inside the padding, after fitting the node to content of that size.
  Vec2 RoomFor(Vec2 content);
  Vec2 Room() const { return GetNode().Size() - Padding.Total(); }
  // How spare room is shared, counted rightwards and downwards.
  Vec2 Bias() const;
  // `corner` is the child's top left, counted rightwards and downwards from inside the padding.
  void Put(Node& child, Vec2 corner, Vec2 size) const;

 private:
  virtual void Place(std::span<Node* const> children) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { _isStale = true; }
  void OnChildrenChanged() override { _isStale = true; }

  bool _isStale = true;
};

class LinearLayout : public LayoutGroup {
 public:
  VELMOR_COMPONENT(LinearLayout, LayoutGroup, Spacing, Stretch)

  float Spacing = 16;
  // Gives every child the full height of a row, or the full width of a column.
  bool Stretch = false;

 protected:
  LinearLayout(int axis, Alignment align) : LayoutGroup(align), _axis(axis) {}

 private:
  void Place(std::span<Node* const> children) override;

  int _axis;
};

class Row : public LinearLayout {
 public:
  VELMOR_COMPONENT(Row, LinearLayout)

  Row() : LinearLayout(0, Alignment::Center) {}
};

class Column : public LinearLayout {
 public:
  VELMOR_COMPONENT(Column, LinearLayout)

  Column() : LinearLayout(1, Alignment::Top) {}
};

// Fills row after row. The alignment places the block of cells; a short last row starts at its left.
class Grid : public LayoutGroup {
 public:
  VELMOR_COMPONENT(Grid, LayoutGroup, CellSize, Spacing, Columns)

  // Children are given this size. When it is zero they keep theirs, and the largest sets the cell.
  Vec2 CellSize{0};
  Vec2 Spacing{16};
  // Zero takes as many as fit.
  int Columns = 0;

  Grid() : LayoutGroup(Alignment::Top) {}

 private:
  void Place(std::span<Node* const> children) override;
};

}  // namespace velmor
