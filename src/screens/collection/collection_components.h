#pragma once

namespace velmor {

class ComponentRegistry;

// The collection page, with the card list and the category buttons that the deck page uses too.
void RegisterCollectionComponents(ComponentRegistry& registry);

}  // namespace velmor
