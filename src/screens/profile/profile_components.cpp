/*
 * Adds the profile, icon, name and tier classes to the component registry it is given.
 */
#include "screens/profile/profile_components.h"

#include "battle_ui/replay/log/battle_log_deck_slot.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "screens/profile/change_user_name_dialog.h"
#include "screens/profile/profile_dialog.h"
#include "screens/profile/select_player_icon_dialog.h"
#include "screens/profile/tier_info_dialog.h"
#include "screens/profile/tier_level_up_dialog.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/widgets/buttons/plate_button.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {

// The dialogs' headers only forward-declare the widgets behind their Ref members, so the widgets'
// headers are included too, for the Add templates instantiated here.
void RegisterProfileComponents(ComponentRegistry& registry) {
  registry.Add<ProfileDialog, SelectPlayerIconDialog, ChangeUserNameDialog>();
  // TierInfoSlot is no dialog but the component that TierInfoDialog requires on each row it
  // clones.
  registry.Add<TierInfoDialog, TierInfoSlot, TierLevelUpDialog>();
}

}  // namespace velmor
