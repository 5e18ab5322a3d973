/*
 * Turns a battle record into the game context that plays it again, and tests beforehand whether
 * that can work. CanBeReplayed builds its context with the same MakeReplayContext that the start
 * of a replay uses, so the teams, mode and seed that pass the check are those the replay gets.
 */
#include "battle_ui/replay/store/replay_context.h"

#include "battle/simulation/control/battle_setup_check.h"
#include "battle_ui/flow/loading/battle_loader.h"
#include "battle_ui/flow/players/team_datas.h"
#include "core/log.h"
#include "core/text/strings.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "model/player_state.h"

namespace velmor {
namespace {

constexpr Logger kLog("BattleRecordContext");

// Null only when the player is in none of the teams and none stands on the left. MakeReplayContext
// then falls back to the player's uid and the left side.
const PlayerTeamData* FindWatchedTeam(const std::vector<PlayerTeamData>& teams) {
  if (const PlayerTeamData* own = FindTeam(teams, G::Uid())) return own;
  const auto left = std::ranges::find(teams, TeamSide::PlayerLeft, &PlayerTeamData::Side);
  return left == teams.end() ? nullptr : &*left;
}

}  // namespace

GameContext MakeReplayContext(const BattleRecord& record) {
  const PlayerTeamData* watched = FindWatchedTeam(record.TeamDatas);
  return {.LocalUid = watched ? watched->Id : G::Uid(),
          .TeamDatas = record.TeamDatas,
          .MyTeamSide = watched ? watched->Side : TeamSide::PlayerLeft,
          .MapObjectName = record.MapName.value_or(""),
          .GameMode = record.GameMode,
          .ModeExtraValue = record.ModeExtraValue,
          .TierLevel = record.TierLevel,
          .PlayAlone = true,
          .RandomSeed = record.RandomSeed,
          .IsReplay = true,
          .MasterUserUid = record.MasterUserUid};
}

bool CanBeReplayed(const BattleRecord& record) {
  try {
    if (!IsBattleRecordingType(record.GameMode)) throw InvalidBattleSetup("Battles of this mode are not recorded");
    // A record without a map name is checked against the first supported map. If there is none,
    // at() throws, and the catch below makes that a refusal too.
    const std::string map =
        HasText(record.MapName) ? *record.MapName : GameRule::Data().SupportedMapTemplateNames.at(0);
    CheckBattleSetup(MakeReplayContext(record), BattleLoader::LoadMapDescription(map));
    return true;
  } catch (const std::exception& error) {
    kLog.Warn("This battle cannot be replayed: {}", error.what());
    return false;
  }
}

}  // namespace velmor
