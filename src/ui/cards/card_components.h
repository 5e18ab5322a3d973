#pragma once

namespace velmor {

class ComponentRegistry;

// The card widgets, with the badge and the image loader that they use.
void RegisterCardComponents(ComponentRegistry& registry);

}  // namespace velmor
