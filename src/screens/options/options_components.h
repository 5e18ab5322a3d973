#pragma once

namespace velmor {

class ComponentRegistry;

// The option menu, the settings and the language and country choosers.
void RegisterOptionsComponents(ComponentRegistry& registry);

}  // namespace velmor
