/*
 * Looks up teams and honour points in a battle's lists. The Find functions return null when
 * nothing matches, while TeamOf and OpponentOf pass their result through Require, which throws
 * instead.
 */
#include "battle_ui/flow/players/team_datas.h"

namespace velmor {
namespace {

template <class Predicate>
const PlayerTeamData* FindFirst(const std::vector<PlayerTeamData>& teams, Predicate matches) {
  const auto found = std::ranges::find_if(teams, matches);
  return found == teams.end() ? nullptr : &*found;
}

// The reference points into the caller's list and is valid only as long as that list is unchanged.
const PlayerTeamData& Require(const PlayerTeamData* team) {
  if (!team) throw std::out_of_range("The battle lacks one of its two teams");
  return *team;
}

}  // namespace

const PlayerTeamData* FindOpponent(const std::vector<PlayerTeamData>& teams, int id) {
  // With teams 7 and 9, asking for 7 gives 9. An id that is in neither team gives the first team,
  // not null.
  return FindFirst(teams, [&](const PlayerTeamData& team) { return team.Id != id; });
}

const PlayerTeamData* FindTeamByNickname(const std::vector<PlayerTeamData>& teams, std::string_view nickname) {
  // A team without a nickname matches no name, not even an empty one.
  return FindFirst(teams, [&](const PlayerTeamData& team) { return team.Nickname == nickname; });
}

const PlayerTeamData& TeamOf(const std::vector<PlayerTeamData>& teams, int id) { return Require(FindTeam(teams, id)); }

const PlayerTeamData& OpponentOf(const std::vector<PlayerTeamData>& teams, int id) {
  return Require(FindOpponent(teams, id));
}

int HonorPointsOf(const OrderedMap<TeamSide, uint8_t>& points, TeamSide side) {
  const auto found = points.find(side);
  return found == points.end() ? 0 : found->second;
}

}  // namespace velmor
