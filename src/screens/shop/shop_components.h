/*
 * Declares the one call that registers the shop's components.
 */
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace velmor
