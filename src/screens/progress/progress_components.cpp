/*
 * Registers the component types of the progress screens with the given registry. Rows such as
 * NewsSlot are listed beside their dialogs, because they are components in their own right and are
 * instantiated separately from a template.
 */
#include "screens/progress/progress_components.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "screens/progress/achievement_dialog.h"
#include "screens/progress/important_notice_dialog.h"
#include "screens/progress/mailbox_dialog.h"
#include "screens/progress/news_dialog.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

void RegisterProgressComponents(ComponentRegistry& registry) {
  registry.Add<MailboxDialog, MailSlot, AchievementDialog, AchievementSlot>();
  registry.Add<NewsDialog, NewsSlot, ImportantNoticeDialog>();
}

}  // namespace velmor
