/*
 * Registers the quest dialog, the daily-reward dialog and its slot, which the dialog requires on
 * each node that it clones from its template.
 */
#include "screens/quests/quest_components.h"

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "screens/quests/daily_reward_dialog.h"
#include "screens/quests/quest_dialog.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {

void RegisterQuestComponents(ComponentRegistry& registry) {
  registry.Add<QuestDialog, DailyRewardDialog, DailyRewardSlot>();
}

}  // namespace velmor
