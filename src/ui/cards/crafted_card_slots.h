// The full-size cards of spells and runes, which a player either has or has not, and can craft from dust.
#pragma once

#include "ui/cards/collection_card_slot.h"
#include "ui/cards/simple_card_slots.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {

class CraftedCardSlot : public CollectionCardSlot {
 public:
  void ShowGlow() override;
  void HideGlow() override;
  // The lock bursts open.
  void ShowUnlockEffect();

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void RemoveUnlockEffect();

  Tween _glowTweener;
  // Times the unlock effect. A timer rather than a tween, so that a whole screen left at once, which stops every
  // tween, leaves the effect to go at its time.
  Ref<CallBackTimer> _callBackTimer;
  Ref<Node> _unlockEffect;
};

class SpellCardSlot : public CraftedCardSlot {
 public:
  VELMOR_COMPONENT(SpellCardSlot, CraftedCardSlot, Face)

  Ref<SimpleSpellCardSlot> Face;

  // The full description is worked out for the spell's own summoner, or else the selected one, at that level.
  AsyncGroupHandle SetAsync(int spellCardId, int selectedSummonerCardId, int summonerCardLevel,
                            bool isSimpleDescription, bool ignoreCardInfoChange = false);

  int SpellCardId() const { return _cardId; }
  bool IsUltimate() const;
  CardType Type() const override { return CardType::Spell; }
  bool IsLocked() const override;

 private:
  void OnEnable() override;
};

class RuneCardSlot : public CraftedCardSlot {
 public:
  VELMOR_COMPONENT(RuneCardSlot, CraftedCardSlot, Face)

  Ref<SimpleRuneCardSlot> Face;

  AsyncGroupHandle SetAsync(int runeId);

  int RuneId() const { return _cardId; }
  CardType Type() const override { return CardType::Rune; }
  bool IsLocked() const override;

 private:
  void OnEnable() override;
};

}  // namespace velmor
