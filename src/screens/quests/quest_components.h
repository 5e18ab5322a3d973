#pragma once

namespace velmor {

class ComponentRegistry;

// The quest dialog and the daily rewards.
void RegisterQuestComponents(ComponentRegistry& registry);

}  // namespace velmor
