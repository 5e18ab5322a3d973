// What a chest can hold, as every dialog about one lists it: gold, dust, the number of cards, and the summoner cards
// and extra rewards among them where at least one is certain.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class Label;
struct Chest;

class ChestContents : public Component {
 public:
  // Each place has its own way with the figures.
  enum class Wording { Slot, ToolTip, Shop };

  VELMOR_COMPONENT(ChestContents, Component, Gold_GainText, Dust_GainText, TotalCard_CountText, CharacterCard,
                   CharacterCard_CountText, ExtraCard, ExtraCard_CountText)

  Ref<Label> Gold_GainText, Dust_GainText, TotalCard_CountText;
  Ref<Node> CharacterCard, ExtraCard;
  Ref<Label> CharacterCard_CountText, ExtraCard_CountText;

  void Show(const Chest& chest, Wording wording) const;
};

}  // namespace velmor
