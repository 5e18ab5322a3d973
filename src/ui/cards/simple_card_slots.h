// Cards and goods on display, as a chest or a tip shows them: no lock, no badge, no click and no event.
#pragma once

#include "data/goods/goods.h"
#include "ui/cards/card_slot.h"

namespace velmor {

class SimpleUnitCardSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(SimpleUnitCardSlot, CardSlot, Illust, Name)

  Ref<Image> Illust;
  Ref<Label> Name;

 protected:
  AsyncHandle Show(const std::string& name, const std::string& resourceName);
};

class SimpleChampionCardSlot : public SimpleUnitCardSlot {
 public:
  AsyncHandle SetAsync(int championCardId);
};

class SimpleSummonerCardSlot : public SimpleUnitCardSlot {
 public:
  AsyncHandle SetAsync(int summonerCardId);
};

class SimpleSpellCardSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(SimpleSpellCardSlot, CardSlot, Name, Description, Frame, SpellIconPosition)

  Ref<Label> Name, Description;
  Ref<Image> Frame;
  Ref<Node> SpellIconPosition;

  AsyncGroupHandle SetAsync(int spellCardId);
};

class SimpleRuneCardSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(SimpleRuneCardSlot, CardSlot, Name, Description, Frame, Icon)

  Ref<Label> Name, Description;
  Ref<Image> Frame, Icon;

  AsyncGroupHandle SetAsync(int runeId);
};

// Gold, gems or dust. The caller writes the amount.
class GoodsCardSlot : public Component {
 public:
  VELMOR_COMPONENT(GoodsCardSlot, Component, Icon)

  Ref<Image> Icon;

  AsyncHandle SetAsync(Goods goods);
};

class SimplePlayerIconCardSlot : public GoodsCardSlot {
 public:
  AsyncHandle SetAsync(int playerIconId) { return GoodsCardSlot::SetAsync(Goods::PlayerIcon(playerIconId)); }
};

// One kind of unit that a spell summons, and how many.
class SummonUnitSlot : public CardSlot {
 public:
  VELMOR_COMPONENT(SummonUnitSlot, CardSlot, Icon, Glow, Count_Text)

  Ref<Image> Icon, Glow;
  Ref<Label> Count_Text;

  AsyncHandle SetAsync(int unitId, int count);
};

}  // namespace velmor
