/*
 * Shows both sides of a battle record, seen from the team whose id is given, and opens a player's
 * profile on a click. SetAsync stores the record and the id, and the click handlers look the teams
 * up again from these, so it has to run before a click. The handle it returns joins the picture
 * loads of both plates and both decks.
 */
#include "battle_ui/replay/log/battle_summary.h"

#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/players/team_dialogs.h"
#include "battle_ui/replay/log/battle_log_deck_slot.h"
#include "core/text/format.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {

AsyncGroupHandle BattleSummary::SetAsync(const BattleRecord& record, int myTeamId) {
  _record = record;
  _myTeamId = myTeamId;
  // A copy, unlike the enemy's team, because the tier level is overwritten below and the record
  // must keep its own. Without a result for this team, the tier from before the battle stays.
  PlayerTeamData mine = TeamOf(record.TeamDatas, myTeamId);
  const PlayerTeamData& enemy = OpponentOf(record.TeamDatas, myTeamId);
  if (const auto* result = FindTeam(record.TeamBattleResults, myTeamId)) mine.TierLevel = result->TierLevel;

  Accessor.Score_MyScore->Text = Format("{0}", HonorPointsOf(record.HonorChestPointMap, mine.Side));
  Accessor.Score_EnemyScore->Text = Format("{0}", HonorPointsOf(record.HonorChestPointMap, enemy.Side));

  AsyncGroupHandle pictures = Accessor.MyInfo_Account->SetAsync(mine);
  pictures.Add(Accessor.EnemyInfo_Account->SetAsync(enemy));
  pictures.Add(Accessor.MyDeck->SetAsync(mine));
  pictures.Add(Accessor.EnemyDeck->SetAsync(enemy));
  return pictures;
}

// The player's own profile is always the server's: what the record holds of a profile is the bot opponent's.
void BattleSummary::OnMyInfoAccountClicked() {
  if (_myTeamId == G::Uid())
    return void(G::UiManager().ShowPopup("ProfileDialog", ProfileDialogArgument{.Uid = _myTeamId}));
  // Reached when the left team is not the local player's, as can happen with a shared replay.
  PlayerTeamDataExtensions::ShowProfileDialog(TeamOf(_record.TeamDatas, _myTeamId), _record);
}

void BattleSummary::OnEnemyInfoAccountClicked() {
  PlayerTeamDataExtensions::ShowProfileDialog(OpponentOf(_record.TeamDatas, _myTeamId), _record);
}

}  // namespace velmor
