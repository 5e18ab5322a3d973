/*
 * Shows one card's icon and mana cost, or hides the slot when there is none, and separately greys
 * the icon while a wait remains.
 */
#include "battle_ui/hud/cards/next_battle_spell_card_slot.h"

#include "battle/simulation/team/battle_cards.h"
#include "battle_ui/hud/hud_helpers.h"
#include "data/rows/spell_card.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "ui/display/images.h"

namespace velmor {

void NextBattleSpellCardSlot::Set(const BattleSpellCard* card) {
  SetActive(card != nullptr);
  if (!card) return;
  const SpellCard& spell = card->SpellCard;
  // A card that costs nothing shows no cost at all.
  Accessor.ManaCostUis->SetActive(spell.ManaCost >= 1);
  Accessor.ManaCostUis_Text->Text = std::to_string(spell.ManaCost);
  LoadSprite(*Accessor.Icon, GetSpellSlotResourceCategory(spell), spell.ResourceName());
}

void NextBattleSpellCardSlot::ShowCoolTime(float remainSeconds) {
  Accessor.Icon->Grayscale = remainSeconds > 0;
  Accessor.CoolTimeText->SetActive(remainSeconds > 0);
  // Rounded up, so 2.1 seconds reads "3" and "0" never appears during the wait.
  Accessor.CoolTimeText->Text = std::to_string(CeilToInt(remainSeconds));
}

}  // namespace velmor
