// The preview of the card that the deck deals next. It is grey, and counts down, while it cannot be dealt.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class BattleSpellCard;
class Image;
class Label;

struct NextBattleSpellCardSlotAccessor {
  Ref<Image> Icon;
  Ref<Node> ManaCostUis;
  Ref<Label> ManaCostUis_Text, CoolTimeText;
  VELMOR_ACCESSOR(NextBattleSpellCardSlotAccessor, Icon, ManaCostUis, ManaCostUis_Text, CoolTimeText)
};

class NextBattleSpellCardSlot : public Component {
 public:
  VELMOR_COMPONENT(NextBattleSpellCardSlot, Component, Accessor)

  NextBattleSpellCardSlotAccessor Accessor;

  void Set(const BattleSpellCard* card);
  void ShowCoolTime(float remainSeconds);
};

}  // namespace velmor
