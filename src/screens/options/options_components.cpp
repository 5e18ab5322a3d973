/*
 * Enters the four dialogs of the options screens in the component registry.
 */
#include "screens/options/options_components.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "screens/options/option_menu_dialog.h"
#include "screens/options/select_language_dialog.h"
#include "screens/options/select_locale_dialog.h"
#include "screens/options/setting_dialog.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/buttons/custom_toggle_group.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

void RegisterOptionsComponents(ComponentRegistry& registry) {
  // The dialog headers only forward-declare widgets such as `CustomButton`; the includes above
  // give the full types where this template is instantiated.
  registry.Add<OptionMenuDialog, SettingDialog, SelectLanguageDialog, SelectLocaleDialog>();
}

}  // namespace velmor
