#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "model/user/user_cards.h"

namespace velmor {

// The copies of a champion or summoner that the player has, against those that its next level needs.
class CardCountGauge : public Component {
 public:
  VELMOR_COMPONENT(CardCountGauge, Component, Normal, Upgrade, Normal_FillImage, Text)

  Ref<Node> Normal, Upgrade;
  Ref<Slider> Normal_FillImage;
  Ref<Label> Text;

  // `nextLevel` is null at the highest level.
  void Show(int count, const CardLevel* nextLevel);
};

}  // namespace velmor
