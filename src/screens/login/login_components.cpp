/*
 * Adds the login scene and its server selection dialog to the component registry, so that a caller
 * needs the header of neither class.
 */
#include "screens/login/login_components.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/component_registry.h"
#include "screens/login/login_scene.h"
#include "screens/login/select_server_dialog.h"
#include "ui/widgets/bars/loading_bar.h"

namespace velmor {

void RegisterLoginComponents(ComponentRegistry& registry) { registry.Add<LoginScene, SelectServerDialog>(); }

}  // namespace velmor
