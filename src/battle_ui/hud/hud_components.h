// Makes the HUD's classes known to templates.
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace velmor
