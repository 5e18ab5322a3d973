#pragma once

namespace velmor {

class ComponentRegistry;

// The dialogs that describe, upgrade and craft cards, and those that celebrate a new level or summoner.
void RegisterCardDialogComponents(ComponentRegistry& registry);

}  // namespace velmor
