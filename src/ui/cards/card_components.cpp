/*
 * Enters the card widgets in the component registry, after the image components they load their
 * sprites with. Bases with pure virtual methods, such as CollectionCardSlot and DeckPlaceSlot, are
 * left out: they cannot be instantiated, so their concrete subclasses are listed instead.
 */
#include "ui/cards/card_components.h"

#include "engine/scene/component_registry.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/deck_slot.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/display/images.h"

namespace velmor {

void RegisterCardComponents(ComponentRegistry& registry) {
  RegisterImageComponents(registry);
  registry.Add<BadgeUiAccessor, CardCountGauge, ChampionCardSlot, SummonerCardSlot, SpellCardSlot, RuneCardSlot>();
  registry.Add<ChampionCardSlotSmall, ChampionCardSlotInDeck, SpellSlot, RuneSlot, DeckSlot>();
  registry.Add<SimpleChampionCardSlot, SimpleSummonerCardSlot, SimpleSpellCardSlot, SimpleRuneCardSlot,
               SimplePlayerIconCardSlot, GoodsCardSlot, SummonUnitSlot>();
}

}  // namespace velmor
