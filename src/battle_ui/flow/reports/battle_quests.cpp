/*
 * Turns the counts of a finished battle into progress on one quest and sends it to the server.
 * UpdateQuest picks the quest from the player's state, GainOf reads from the collector what this
 * battle adds, and the capped sum goes out as a request. The collector must still hold this
 * battle's counts when UpdateQuest runs.
 */
#include "battle_ui/flow/reports/battle_quests.h"

#include "battle/simulation/team/team_handler.h"
#include "battle_ui/flow/players/team_datas.h"
#include "battle_ui/flow/reports/battle_info_collector.h"
#include "data/rows/quest.h"
#include "model/player_state.h"
#include "net/requests/families/basic_task_processor.h"

namespace velmor {
namespace {

// Progress is stored in a byte.
constexpr int kGreatestProgress = std::numeric_limits<uint8_t>::max();

int GainOf(const Quest& quest, const GameContext& context, GameResult result, const BattleInfoCollector& collector) {
  const auto own = collector.Of(context.MyTeamSide);
  const auto enemy = collector.Of(OtherSide(context.MyTeamSide));
  switch (quest.Type) {
    case QuestType::PvpCount:
      return 1;
    case QuestType::PvpWinCount:
      return result == GameResult::Victory ? 1 : 0;
    case QuestType::DefeatTowerCount:
      // Defeats are counted for the side that suffered them, so the player's successes are found
      // among the enemy's losses.
      return enemy.DefeatedTowers;
    case QuestType::DefeatHeroCount:
      return enemy.DefeatedChampions;
    case QuestType::DefeatMinionCount:
      return enemy.DefeatedMinions;
    case QuestType::UseManaLower:
      // Both ends count: a condition of 3 takes costs 0 to 3 here, and 3 upwards in the case
      // below.
      return own.GetUseManaCount(0, quest.Condition);
    case QuestType::UseManaHigher:
      return own.GetUseManaCount(quest.Condition, std::numeric_limits<int>::max());
    case QuestType::UseSummonerSpell: {
      const auto& summoner = TeamOf(context.TeamDatas, context.LocalUid).SummonerCardInfo;
      return summoner && summoner->TableId == quest.Condition ? own.GetAllSpellUseCount() : 0;
    }
    case QuestType::SummonHero:
      return own.GetSpawnChampionCount(quest.Condition);
    default:
      return 0;
  }
}

}  // namespace

void UpdateQuest(const GameContext& context, GameResult result, const BattleInfoCollector& collector) {
  for (const auto& [id, state] : G::Uc().Quests) {
    if (state.Received != 0) continue;
    const Quest* quest = Quest::Table().TryGet(id);
    // The first quest not yet received settles the matter: if it is unknown or already at its
    // goal, later ones are not tried.
    if (!quest || state.Progress >= quest->Goal) return;
    // The cap is the byte's limit, not the goal: 250 plus a gain of 10 is sent as 255.
    const int progress = std::min(state.Progress + GainOf(*quest, context, result, collector), kGreatestProgress);
    if (progress != state.Progress) BasicTaskProcessor::ProcessUpdateQuest(id, progress);
    return;
  }
}

}  // namespace velmor
