/*
 * Lets a caller register the login components without including their headers.
 */
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterLoginComponents(ComponentRegistry& registry);

}  // namespace velmor
