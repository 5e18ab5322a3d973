#pragma once

namespace velmor {

class ComponentRegistry;

// The main scene, with its home, campaign and guide pages.
void RegisterMainSceneComponents(ComponentRegistry& registry);

}  // namespace velmor
