// Opens the dialogs about a player who was met in a battle, and about the cards of their deck. The cards are shown as
// they were played, whatever the viewer owns.
#pragma once

#include "protocol/room/battle_records.h"

namespace velmor::PlayerTeamDataExtensions {

// The server is not asked about a bot or a developer. What the record lacks about them shows as zero.
void ShowProfileDialog(const PlayerTeamData& team, const BattleRecord& record);

void ShowSummonerDialog(const SummonerCardInfo& summoner);
void ShowChampionDialog(const ChampionCardInfo& champion);
void ShowSpellDialog(int spellCardId, const SummonerCardInfo& caster);

}  // namespace velmor::PlayerTeamDataExtensions
