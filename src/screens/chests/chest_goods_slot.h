// One thing that came out of a chest: its card, its amount, and the marks for a new card or a duplicate.
#pragma once

#include "data/goods/goods.h"
#include "engine/scene/component.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;
class Label;

class ChestGoodsSlot : public Component {
 public:
  VELMOR_COMPONENT(ChestGoodsSlot, Component, CardSlot, AmountText, TagText, NewTag, DuplicateText, Curtain,
                   NewCardEffect, Dust, DustText)

  Ref<Node> CardSlot, NewTag, DuplicateText, NewCardEffect, Dust;
  Ref<Label> AmountText, TagText, DustText;
  Ref<Image> Curtain;

  // Experience, for one, has none.
  static bool HasCardView(GoodsType type);

  AsyncGroupHandle SetAsync(velmor::Goods goods, bool isNew);
  velmor::Goods Goods() const { return _goods; }
  bool IsNew() const { return _isNew; }

  // The summary's two steps: all slots lose their tags, and then those that have a result show it in turn.
  void OnPrepareShowResult() const;
  bool HasResult() const;
  void OnShowResult() const;

 private:
  AsyncGroupHandle BuildCardView() const;

  velmor::Goods _goods;
  bool _isNew = false;
};

// A summoner or a champion, of which copies pile up.
bool IsUnitCard(Goods goods);
// Either is owned once, and a second turns into dust.
bool IsSpellOrRune(Goods goods);

}  // namespace velmor
