#pragma once

namespace velmor {

class ComponentRegistry;

// The developers' tools of the main menu and of a battle.
void RegisterDevComponents(ComponentRegistry& registry);

}  // namespace velmor
