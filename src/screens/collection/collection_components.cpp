/*
 * Hands the component types behind the collection screen to the given registry, and keeps no state
 * of its own.
 */
#include "screens/collection/collection_components.h"

#include "engine/scene/component_registry.h"
#include "screens/collection/main_scene_collection.h"

namespace velmor {

void RegisterCollectionComponents(ComponentRegistry& registry) {
  registry.Add<CardList, CardCategoryBar, MainScene_Collection>();
  // `CollectionTab` has a pure virtual method and cannot be created, so only its concrete tabs are
  // registered.
  registry.Add<MainScene_Collection_Character, MainScene_Collection_Spell, MainScene_Collection_Rune>();
}

}  // namespace velmor
