// Picks a side out of what a battle says about both: its teams, their results and their honour points.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "protocol/room/battle_records.h"

namespace velmor {

// For `PlayerTeamData` and `PlayerTeamBattleResult`. Null when there is none.
template <class Team>
const Team* FindTeam(const std::vector<Team>& teams, int id) {
  const auto found = std::ranges::find(teams, id, &Team::Id);
  return found == teams.end() ? nullptr : &*found;
}

const PlayerTeamData* FindOpponent(const std::vector<PlayerTeamData>& teams, int id);
const PlayerTeamData* FindTeamByNickname(const std::vector<PlayerTeamData>& teams, std::string_view nickname);

// These two throw when there is none.
const PlayerTeamData& TeamOf(const std::vector<PlayerTeamData>& teams, int id);
const PlayerTeamData& OpponentOf(const std::vector<PlayerTeamData>& teams, int id);

// 0 for a side that is not listed.
int HonorPointsOf(const OrderedMap<TeamSide, uint8_t>& points, TeamSide side);

// The bots of the campaign and of the lessons have neither a rating nor a country.
constexpr bool HasRankedOpponent(GameModeType mode) {
  return mode != GameModeType::Campaign && mode != GameModeType::Tutorial;
}

}  // namespace velmor
