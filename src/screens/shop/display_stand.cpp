/*
 * Switches a stand's grid to a single column of large cells and rebuilds its layout for the new
 * size.
 */
#include "screens/shop/display_stand.h"

#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_queue.h"

namespace velmor {
namespace {

constexpr Vec2 kLargeCell{1100, 320};

}  // namespace

void ShopProductDisplayStand::UseLargeGrid() const {
  ShopProductSlots->CellSize = kLargeCell;
  ShopProductSlots->Columns = 1;
  RebuildLayout(ShopProductSlots->GetNode());
}

}  // namespace velmor
