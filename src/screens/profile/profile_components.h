#pragma once

namespace velmor {

class ComponentRegistry;

// The profile, the icon and name choosers and the tiers.
void RegisterProfileComponents(ComponentRegistry& registry);

}  // namespace velmor
