// The places of a deck, as small icons: three for champions, eight for spells and seven for runes. The battle log and
// the profile show other players' decks with the same widgets.
#pragma once

#include <optional>

#include "ui/cards/card_count_gauge.h"
#include "ui/cards/card_slot.h"

namespace velmor {

class ChampionCardSlotSmall : public DeckPlaceSlot {
 public:
  VELMOR_COMPONENT(ChampionCardSlotSmall, DeckPlaceSlot, SlotUis, Frame, Icon, OldIcon, Level, CardCount)

  Ref<Node> SlotUis;
  Ref<Image> Frame, Icon, OldIcon;
  Ref<Label> Level;
  Ref<CardCountGauge> CardCount;

  // Shows the player's own card, and follows it.
  virtual AsyncGroupHandle Set(int championCardId);
  AsyncHandle Refresh();
  // Shows somebody else's card.
  AsyncGroupHandle SetForBattleLogAsync(int championCardId, int level);

  int ChampionCardId() const { return _cardId; }

 protected:
  // A changed icon fades in over the old one. The handle completes once the new icon is in place, or only once it
  // has faded in with `completeAfterFadeIn`.
  AsyncGroupHandle SetOwnCard(int championCardId, bool completeAfterFadeIn);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Node* WobblingPart() const override { return _cardId < 1 ? nullptr : SlotUis.Get(); }
  AsyncHandle ShowIcon(int championCardId, bool completeAfterFadeIn);
  AsyncHandle ShowLevel(int level);

  bool _isOwnCard = false;
};

// The same with the champion's name, for the deck page.
class ChampionCardSlotInDeck : public ChampionCardSlotSmall {
 public:
  VELMOR_COMPONENT(ChampionCardSlotInDeck, ChampionCardSlotSmall, Name)

  Ref<Label> Name;

  AsyncGroupHandle Set(int championCardId) override;
};

struct SpellSlotLook {
  // Without the mana cost.
  bool Simplify = false;
  // The first place of a deck, which has a frame of its own.
  bool IsUltimate = false;
  bool ShowUltimateDecoBg = false;
  bool ShowOwnerMark = false;
};

class SpellSlot : public DeckPlaceSlot {
 public:
  VELMOR_COMPONENT(SpellSlot, DeckPlaceSlot, DecoBg, Frame, Icon, OldIcon, OwnerMark, LockUis, ManaCost, ManaCost_Text)

  Ref<Image> DecoBg, Frame, Icon, OldIcon, OwnerMark;
  Ref<Node> LockUis, ManaCost;
  Ref<Label> ManaCost_Text;

  // Given the spell that it shows already, it changes nothing.
  AsyncGroupHandle SetAsync(int spellCardId, const SpellSlotLook& look = {});

  int SpellCardId() const { return _cardId; }

 private:
  Node* WobblingPart() const override { return _cardId < 1 ? nullptr : &GetNode(); }
  AsyncGroupHandle ShowEmpty(const SpellSlotLook& look);
};

class RuneSlot : public DeckPlaceSlot {
 public:
  VELMOR_COMPONENT(RuneSlot, DeckPlaceSlot, Frame, Glow, Icon, Lock, Lock_Text)

  Ref<Image> Frame, Glow, Icon;
  Ref<Node> Lock;
  Ref<Label> Lock_Text;

  AsyncGroupHandle Set(int slotIndex, int runeId);

  // None until the player's level has opened the place; below 1 when it is open and empty.
  std::optional<int> RuneId() const { return _isOpen ? std::optional(_cardId) : std::nullopt; }

 private:
  Node* WobblingPart() const override { return &GetNode(); }

  bool _isOpen = false;
};

}  // namespace velmor
