// The classes of the Social page, its tabs and its dialogs, for the templates.
#pragma once

namespace velmor {

class ComponentRegistry;

void RegisterSocialComponents(ComponentRegistry& registry);

}  // namespace velmor
