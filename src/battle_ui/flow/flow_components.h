#pragma once

namespace velmor {

class ComponentRegistry;

// The battle's scene, and the dialogs before, during and after a battle.
void RegisterBattleFlowComponents(ComponentRegistry& registry);

}  // namespace velmor
