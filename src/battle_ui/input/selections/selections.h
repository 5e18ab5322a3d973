// The three things that the player can pick up. Each gives null, and logs why, when the skill behind it is incomplete.
#pragma once

#include "battle_ui/input/selections/selection.h"

namespace velmor {

std::shared_ptr<Selection> SelectChampionCard(GamePlayInputController& input, BattleChampionSlot& slot);
std::shared_ptr<Selection> SelectSpellCard(GamePlayInputController& input, BattleSpellCardSlot& slot);
std::shared_ptr<Selection> SelectActiveSkill(GamePlayInputController& input, UnitChampion& champion,
                                             BattleChampionSlot* slot);

}  // namespace velmor
