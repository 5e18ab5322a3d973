/*
 * Adds the card dialogs, and the pages shown inside them, to the registry that the caller passes
 * in; nothing is kept here.
 */
#include "screens/cards/card_dialog_components.h"

#include "engine/scene/component_registry.h"
#include "screens/cards/card_info_pages.h"
#include "screens/cards/card_upgrade_dialog.h"
#include "screens/cards/illust_view_dialog.h"
#include "screens/cards/level_up_dialog.h"
#include "screens/cards/new_summoner_dialog.h"
#include "screens/cards/rune_info_dialog.h"
#include "screens/cards/spell_info_dialog.h"
#include "screens/cards/unit_card_info_dialogs.h"
#include "ui/cards/crafted_card_slots.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

// Pages such as `CardInfoDialog_Story` are components of their own, so they are listed beside the
// dialogs and a new page needs its own entry.
void RegisterCardDialogComponents(ComponentRegistry& registry) {
  registry.Add<ChampionCardInfoDialog, SummonerCardInfoDialog>();
  registry.Add<ChampionCardInfoDialog_Skill, CardInfoDialog_Status, CardInfoDialog_Story>();
  registry.Add<SpellInfoDialog, SpawnSpellInfoDialog, UnitInfo, RuneInfoDialog>();
  registry.Add<CardUpgradeDialog, LevelUpDialog, NewSummonerDialog, IllustViewDialog>();
}

}  // namespace velmor
