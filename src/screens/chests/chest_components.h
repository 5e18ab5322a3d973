/*
 * Declares the one call that registers the chest screens' components.
 */
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterChestComponents(ComponentRegistry& registry);

}  // namespace velmor
