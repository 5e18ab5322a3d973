// A titled group of product slots, with a line under the title for a countdown.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace velmor {

class Grid;
class Label;

class ShopProductDisplayStand : public Component {
 public:
  VELMOR_COMPONENT(ShopProductDisplayStand, Component, Top, Title, Message, ShopProductSlots, EmptyText)

  Ref<Node> Top;
  Ref<Label> Title, Message;
  // Says why the stand has no slots.
  Ref<Label> EmptyText;
  Ref<Grid> ShopProductSlots;
  // Called once a second by the special tab.
  std::function<void(ShopProductDisplayStand&)> OnUpdate;

  // The large slots' one column of 1100 x 320.
  void UseLargeGrid() const;
};

}  // namespace velmor
