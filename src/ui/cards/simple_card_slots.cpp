/*
 * Fills display slots from an id: the champion, summoner, spell and rune slots look up their row
 * in its table, write the texts at once and start loading the pictures. The returned handle covers
 * those loads, so a caller can wait for it before revealing the slot. Champion and summoner cards
 * share `Show`, while the spell card also builds a live icon from a template.
 */
#include "ui/cards/simple_card_slots.h"

#include "battle/skills/spell_cards.h"
#include "core/text/format.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "data/rows/summoner_card.h"
#include "engine/scene/hierarchy.h"
#include "resources/resource_manager.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/display/images.h"

namespace velmor {

AsyncHandle SimpleUnitCardSlot::Show(const std::string& name, const std::string& resourceName) {
  Name->Text = name;
  return LoadSpriteAsync(*Illust, ResourceCategoryType::IllustUnitCard, resourceName);
}

AsyncHandle SimpleChampionCardSlot::SetAsync(int championCardId) {
  // The assignment inside the index stores the id first, then reads the row with it.
  const ChampionCard& card = ChampionCard::Table()[_cardId = championCardId];
  return Show(card.Name, card.ResourceName());
}

AsyncHandle SimpleSummonerCardSlot::SetAsync(int summonerCardId) {
  const SummonerCard& card = SummonerCard::Table()[_cardId = summonerCardId];
  return Show(card.Name, card.ResourceName());
}

AsyncGroupHandle SimpleSpellCardSlot::SetAsync(int spellCardId) {
  const SpellCard& card = SpellCard::Table()[_cardId = spellCardId];
  Name->Text = card.Name;
  Description->Text = card.SimpleDescription;
  AsyncGroupHandle loads{{LoadFrame(*Frame, "Card_S_{0:00}", card.Grade)}};

  // A slot can be set again, and without this the earlier icon would stay beside the new one.
  DestroyChildAll(*SpellIconPosition);
  auto* icon = G::ResourceManager().Instantiate<SpellSlot>(
      ResourceCategoryType::UiTemplateMainScene, std::string(GetSpellSlotTemplateName(card)), SpellIconPosition.Get());
  // With no icon the card still has its texts and its frame.
  if (!icon) return loads;
  // The icon's picture may come a moment after the card's: a card is ready to show once its frame is.
  icon->SetAsync(spellCardId, {.IsUltimate = card.IsUltimate, .ShowOwnerMark = true});
  // A tap on the icon is a tap on the card.
  icon->GetNode().Require<CustomButton>().SetEnabled(false);
  return loads;
}

AsyncGroupHandle SimpleRuneCardSlot::SetAsync(int runeId) {
  const Rune& rune = Rune::Table()[_cardId = runeId];
  Name->Text = rune.Name;
  Description->Text = rune.Description;
  // Unlike on the spell card, the picture and the frame are both in the group, so a wait covers
  // both.
  return {{LoadSpriteAsync(*Icon, ResourceCategoryType::IconRune, rune.ResourceName()),
           LoadFrame(*Frame, "Card_R_{0:00}", rune.Grade)}};
}

AsyncHandle GoodsCardSlot::SetAsync(Goods goods) { return LoadGoodsIconAsync(*Icon, goods); }

AsyncHandle SummonUnitSlot::SetAsync(int unitId, int count) {
  _cardId = unitId;
  Count_Text->Text = Format("x{0}", count);
  Glow->SetActive(false);
  // The picture is named by the bare id: unit 12 loads "12", and no table is read.
  return LoadSpriteAsync(*Icon, ResourceCategoryType::IconUnit, std::to_string(unitId));
}

}  // namespace velmor
