#pragma once

namespace velmor {

class ComponentRegistry;

// The components of the field, its camera, bodies, overlays and effects.
void RegisterBattleVisualComponents(ComponentRegistry& registry);

}  // namespace velmor
