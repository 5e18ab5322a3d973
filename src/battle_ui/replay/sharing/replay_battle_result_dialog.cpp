/*
 * Fills the dialog with the summary of one battle, told from the side of the team whose nickname
 * came along with the record.
 */
#include "battle_ui/replay/sharing/replay_battle_result_dialog.h"

#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/replay/log/battle_summary.h"

namespace velmor {

Task ReplayBattleResultDialog::ProcessPrepareShow(std::any param) {
  const auto& [record, nickname] = ArgumentOf<Argument>(param);
  const PlayerTeamData* sharer = FindTeamByNickname(record.TeamDatas, nickname);
  if (!sharer) throw std::invalid_argument("The sharer took no part in this battle");
  co_await Summary->SetAsync(record, sharer->Id);
}

}  // namespace velmor
