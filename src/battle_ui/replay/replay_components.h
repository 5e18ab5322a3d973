#pragma once

namespace velmor {

class ComponentRegistry;

// The replay's scene, the battle log and the chat's balloon for a shared replay.
void RegisterReplayComponents(ComponentRegistry& registry);

}  // namespace velmor
