#pragma once

namespace velmor {

class ComponentRegistry;

// The deck page with its tabs, and the menu of a selected card.
void RegisterDeckComponents(ComponentRegistry& registry);

}  // namespace velmor
