// Upgrading and crafting cards. The caller checks first that the player can afford it: offline nobody else does.
#pragma once

#include "net/requests/operation.h"

namespace velmor::CardTaskProcessor {

Operation<> ProcessLevelUpSummonerCard(int summonerCardId);
Operation<> ProcessLevelUpChampionCard(int championCardId);
Operation<> ProcessMakeSpellCard(int spellCardId);
Operation<> ProcessMakeRune(int runeId);

}  // namespace velmor::CardTaskProcessor
