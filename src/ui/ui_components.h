#pragma once

namespace velmor {

class ComponentRegistry;

// Every component of this layer that a template can name.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace velmor
