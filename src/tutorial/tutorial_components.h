// The components that the tutorial's templates name.
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace velmor
