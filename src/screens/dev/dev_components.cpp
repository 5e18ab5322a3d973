/*
 * Enters the two developer dialogs in the component registry. Their headers only forward-declare
 * the controls they refer to, and the includes here supply the full types.
 */
#include "screens/dev/dev_components.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/scene/component_registry.h"
#include "screens/dev/dev_game_option_dialog.h"
#include "screens/dev/dev_tool_dialog.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

void RegisterDevComponents(ComponentRegistry& registry) { registry.Add<DevToolDialog, DevGameOptionDialog>(); }

}  // namespace velmor
