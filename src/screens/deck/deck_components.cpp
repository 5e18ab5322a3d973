/*
 * Makes the types of the deck page known to the component registry in two calls, the page with its
 * overview and card menu first, then the three editing tabs.
 */
#include "screens/deck/deck_components.h"

#include "engine/scene/component_registry.h"
#include "screens/deck/main_scene_deck.h"
#include "screens/deck/main_scene_deck_champion.h"
#include "screens/deck/main_scene_deck_overview.h"
#include "screens/deck/main_scene_deck_rune.h"
#include "screens/deck/main_scene_deck_spell.h"

namespace velmor {

void RegisterDeckComponents(ComponentRegistry& registry) {
  registry.Add<CardMenus, CardSelection, MainScene_Deck, MainScene_Deck_Overview>();
  registry.Add<MainScene_Deck_Champion, MainScene_Deck_Spell, MainScene_Deck_Rune>();
}

}  // namespace velmor
