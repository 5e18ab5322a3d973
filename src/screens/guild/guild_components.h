#pragma once

namespace velmor {

class ComponentRegistry;

// The guild tabs of the Social page, the guild's dialogs, its lists and its request boxes.
void RegisterGuildComponents(ComponentRegistry& registry);

}  // namespace velmor
