#pragma once

namespace velmor {

class ComponentRegistry;

// Every class that the game's templates name, beyond the engine's own.
void RegisterAllComponents(ComponentRegistry& registry);

}  // namespace velmor
