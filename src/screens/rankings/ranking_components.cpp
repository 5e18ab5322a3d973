/*
 * Registers the ranking dialog, its user and guild tabs and the row type of each, which the tabs
 * instantiate separately.
 */
#include "screens/rankings/ranking_components.h"

#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "screens/rankings/ranking_dialog.h"
#include "screens/rankings/ranking_slots.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

void RegisterRankingComponents(ComponentRegistry& registry) {
  registry.Add<RankingDialog, RankingDialog_User, RankingDialog_Guild, RankingUserSlot, RankingGuildSlot>();
}

}  // namespace velmor
