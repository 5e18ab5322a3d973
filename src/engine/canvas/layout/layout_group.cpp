/*
 * Places the children of a node in lines or cells. Arrange gathers the children that take part and
 * hands them to Place, which adds up the content, lets RoomFor fit the node to it, and then sets
 * each child through Put. Positions are counted rightwards and downwards until Put turns them into
 * anchored ones.
 */
#include "engine/canvas/layout/layout_group.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"

namespace velmor {
namespace {

bool TakesPart(const Node& child) {
  const auto* item = child.GetComponent<LayoutItem>();
  return child.ActiveSelf() && !child.IsDestroyed() && !(item && item->IgnoreLayout);
}

float FlexOf(const Node& child) {
  const auto* item = child.GetComponent<LayoutItem>();
  return item ? item->Flex : 0;
}

Vec2 LargestSize(std::span<Node* const> children) {
  Vec2 largest{0};
  for (const Node* child : children) largest = glm::max(largest, child->Size());
  return largest;
}

}  // namespace

void LayoutGroup::OnEnable() {
  _isStale = true;
  G::Canvases().Layouts.Add(*this);
}

void LayoutGroup::OnDisable() { G::Canvases().Layouts.Remove(*this); }

void LayoutGroup::Arrange() {
  std::vector<Node*> children;
  for (Node& child : GetNode().Children()) {
    if (TakesPart(child)) children.push_back(&child);
  }
  Place(children);
  // Cleared last, so that a notice raised by the group's own resizing does not ask for another
  // pass.
  _isStale = false;
}

Vec2 LayoutGroup::RoomFor(Vec2 content) {
  Vec2 size = GetNode().Size();
  for (const int axis : {0, 1}) {
    if (FitsAxis(Fit, axis)) size[axis] = content[axis] + Padding.Total()[axis];
  }
  if (size != GetNode().Size()) GetNode().SetSize(size);
  return Room();
}

Vec2 LayoutGroup::Bias() const { return {ToFraction(Align).x, 1 - ToFraction(Align).y}; }

void LayoutGroup::Put(Node& child, Vec2 corner, Vec2 size) const {
  constexpr Vec2 kTopLeft{0, 1};
  child.SetAnchors(kTopLeft, kTopLeft);
  child.SetSizeDelta(size);
  const Vec2 topLeft(Padding.Left + corner.x, -Padding.Top - corner.y);
  // Y points up here, and the position is that of the pivot: a centred pivot in a child of 100 by
  // 40 lies (50, -20) from its top left corner.
  child.SetAnchoredPosition(topLeft + (child.Pivot() - kTopLeft) * size);
}

void LinearLayout::Place(std::span<Node* const> children) {
  const int across = 1 - _axis;
  Vec2 content = LargestSize(children);
  content[_axis] = children.empty() ? 0 : Spacing * (children.size() - 1);
  float totalFlex = 0;
  for (const Node* child : children) {
    totalFlex += FlexOf(*child);
    if (FlexOf(*child) == 0) content[_axis] += child->Size()[_axis];
  }

  // Fitting resizes children that are still anchored to the edges, so their sizes are read first.
  std::vector<Vec2> sizes;
  for (const Node* child : children) sizes.push_back(child->Size());
  const Vec2 room = RoomFor(content);
  const float spare = room[_axis] - content[_axis];
  float along = totalFlex > 0 ? 0 : spare * Bias()[_axis];
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 size = sizes[i];
    // In a room of 300, two children of 80 and two gaps of 10 leave 120 for a single flexible
    // child. A node fitted along this axis leaves nothing, so flexible children get no length.
    if (const float flex = FlexOf(*children[i]); flex > 0) size[_axis] = std::max(spare, 0.f) * flex / totalFlex;
    if (Stretch) size[across] = room[across];
    Vec2 corner = (room - size) * Bias();
    corner[_axis] = along;
    Put(*children[i], corner, size);
    along += size[_axis] + Spacing;
  }
}

void Grid::Place(std::span<Node* const> children) {
  const bool setsSizes = CellSize != Vec2(0);
  const Vec2 cell = setsSizes ? CellSize : LargestSize(children);
  const Vec2 pitch = cell + Spacing;
  const int count = static_cast<int>(children.size());
  // Each column but the last needs a gap, hence the extra spacing: cells of 100 with gaps of 16
  // fit three times into 332, as 348 / 116. The small addition keeps rounding from losing the
  // third.
  const int columns = Columns > 0 ? Columns : std::max(1, FloorToInt((Room().x + Spacing.x) / pitch.x + 0.001f));
  const int rows = count / columns + (count % columns > 0);
  // Without children there are no rows, and the height would come out as minus one gap.
  const Vec2 content = glm::max(Vec2(columns, rows) * pitch - Spacing, 0.f);
  const Vec2 start = (RoomFor(content) - content) * Bias();
  for (int i = 0; i < count; ++i) {
    const Vec2 size = setsSizes ? cell : children[i]->Size();
    Put(*children[i], start + Vec2(i % columns, i / columns) * pitch + (cell - size) / 2.f, size);
  }
}

}  // namespace velmor
