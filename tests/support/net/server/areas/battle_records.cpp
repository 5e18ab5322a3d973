/*
 * Settles a finished battle for the players of its room and keeps the records. `OnFinished` hangs
 * on the `Finished` event of the rooms: it settles the players first, then makes the records, and
 * then pushes to each player their changes followed by the result. `Settle` picks the ranked,
 * tutorial or campaign settlement, which edit the account and fill in the same `PcGameResult`. The
 * records lie in the server's `BattleLogs` state, from which `PqGetBattleRecords` is answered.
 */
#include "core/text/format.h"
#include "core/time/clock.h"
#include "data/rows/campaign.h"
#include "data/rows/chest.h"
#include "data/rules/game_mode.h"
#include "data/rules/game_rule.h"
#include "data/rules/game_rule_matching.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/rooms.h"

namespace velmor::server {
namespace {

// By uid, oldest first.
using BattleLogs = std::map<int, std::vector<BattleRecord>>;

// Without a chest id or an empty slot nothing is given and `RewardChestId` stays as it was, so the
// result names only a chest that the player really got.
void GiveChest(TrackableUserContext& uc, int chestId, PcGameResult& result) {
  if (chestId <= 0 || UserExtensions::GetEmptyChestSlotId(uc) < 1) return;
  LocalRules::GiveLockedChest(uc, chestId);
  result.RewardChestId = chestId;
}

// A tutorial pays once: when it is already completed, this returns before anything is granted or
// reported.
void SettleTutorial(TrackableUserContext& uc, const TutorialDeck& stage, PcGameResult& result) {
  if (UserExtensions::IsTutorialCompleted(uc, stage.TutorialType)) return;
  LocalRules::GrantTutorialItems(uc, stage);
  LocalRules::GrantTutorialGoldAndRating(uc, stage);
  LocalRules::CompleteTutorial(uc, stage.TutorialType);
  result.RewardChestId = stage.RewardChestId;
  result.RewardGold = stage.RewardGold;
}

void SettleCampaign(TrackableUserContext& uc, const Campaign& stage, PcGameResult& result) {
  // Asked before the stage is marked below, because afterwards every clear would look like a
  // repeat.
  result.IsFirstClear = !UserExtensions::IsCampaignCleared(uc, stage.Id);
  if (!result.IsFirstClear) return;
  UserExtensions::MarkCampaignCleared(uc, stage.Id);
  // A stage without a chest still counts as cleared, so this comes after the mark.
  if (stage.RewardChestId <= 0) return;
  result.RewardChestId = stage.RewardChestId;
  result.ChestOpenResult = UserExtensions::GainChest(uc, stage.RewardChestId);
}

void SettleRanked(TrackableUserContext& uc, int16_t enemyRating, int honorPoints, PcGameResult& result) {
  // A copy from before the battle. The lines below change `uc.User`, while rating, streak, win
  // count and chest are all worked out from the old values.
  const UserData user = *uc.User;
  const int16_t rating = GameRuleMatching::CalculateRating(result.Result, user.TierLevel, user.TierRating,
                                                           user.ConsecutiveGameResult, enemyRating);
  // Takes the difference, not the new rating: going from 1200 to 1225 passes 25, and dropping to
  // 1190 passes -10.
  UserExtensions::DevAddRating(uc, rating - user.TierRating);
  uc.User.Set(&UserData::ConsecutiveGameResult,
              GameRuleMatching::GetConsecutiveGameResult(result.Result, user.ConsecutiveGameResult));
  // Honor points come before the check for a victory, so the loser gains theirs too.
  result.HonorChestPoint = UserExtensions::GainHonorChestPoint(uc, honorPoints);
  if (result.Result != GameResult::Victory) return;

  uc.User.Set(&UserData::Win, user.Win + 1);
  UserExtensions::CumulativeAchievement(uc, AchievementType::PvpWinCount, 1, 0);
  // A win pays gold only while the remaining count is above 0, and each payment uses up one.
  if (user.RemainGoldRewardCount > 0) {
    result.RewardGold = GameRuleMatching::GetPvpVitoryGoldReward(user.TierLevel);
    UserExtensions::GainGoods(uc, Goods::Gold(result.RewardGold));
    uc.User.Set(&UserData::RemainGoldRewardCount, user.RemainGoldRewardCount - 1);
  }
  const auto& cycle = GameRule::Data().ChestRewardCycle;
  // `user.Win` is the count before this win, so the first win takes entry 0. With a cycle of 4
  // entries the sixth win finds 5 there and takes entry 1. The cycle must not be empty.
  GiveChest(uc, Chest::GetChestId(ChestType::Normal, cycle.at(user.Win % cycle.size()), user.TierLevel), result);
}

// Reads the teams at 0 and 1, so the setup must hold two. A player who is not the first team is
// taken to be the second.
PcGameResult Settle(Account& player, const RcPrepareGame& setup, const RbFinishGame& finish) {
  TrackableUserContext& uc = player.Uc;
  const bool isFirst = setup.TeamDatas[0].Id == player.Uid;
  const PlayerTeamData &mine = setup.TeamDatas[isFirst ? 0 : 1], &enemy = setup.TeamDatas[isFirst ? 1 : 0];

  PcGameResult result;
  result.Result = GameRule::GetGameResult(finish.WinnerSide, mine.Side);
  result.GameModeType = setup.GameMode;
  result.HonorChestPointMap = finish.HonorChestPointMap;
  // Read before the settlement, as `NewTierRating` is read after it, so that the pair spans
  // whatever the battle did to the rating.
  result.OldTierRating = uc.User->TierRating;
  if (setup.GameMode == GameModeType::Pvp) {
    const auto& points = finish.HonorChestPointMap;
    SettleRanked(uc, enemy.TierRating, points.contains(mine.Side) ? points.at(mine.Side) : 0, result);
  } else if (result.Result == GameResult::Victory) {
    // The extra value is looked up in both tables, and a value found in neither brings no reward.
    if (const auto* stage = TutorialDeck::Table().TryGet(setup.ModeExtraValue)) SettleTutorial(uc, *stage, result);
    if (const auto* stage = Campaign::Table().TryGet(setup.ModeExtraValue)) SettleCampaign(uc, *stage, result);
  }
  result.NewTierRating = uc.User->TierRating;
  return result;
}

// Call it after the settlement: `TeamDatas` shows the teams as they entered the battle, and
// `TeamBattleResults` the tiers and ratings that the accounts hold now.
BattleRecord MakeRecord(TestServer& server, const Room& room, const RbFinishGame& finish) {
  const RcPrepareGame& setup = room.Setup;
  BattleRecord record{.GameMode = setup.GameMode,
                      .ModeExtraValue = setup.ModeExtraValue,
                      .MasterUserUid = setup.MasterUserUid,
                      .TierLevel = setup.TierLevel,
                      .TeamDatas = setup.TeamDatas,
                      .WinnerSide = finish.WinnerSide,
                      .StartTime = room.StartTime,
                      .FinishTime = Clock::ServiceNow(),
                      .RandomSeed = setup.RandomSeed,
                      .HonorChestPointMap = finish.HonorChestPointMap,
                      .Version = GameRule::ReplayFileVersion,
                      .MapName = setup.MapName};
  // The name is made from the record itself, so the fields above have to be filled in first.
  record.ReplayUrl = GameRule::MakeReplayDataFileName(record);
  for (const PlayerTeamData& team : setup.TeamDatas) {
    const Account* player = server.FindAccount(team.Id);
    // A team whose id has no account keeps the tier and rating of the setup.
    record.TeamBattleResults.push_back({team.Id, player ? player->Uc.User->TierLevel : team.TierLevel,
                                        player ? player->Uc.User->TierRating : team.TierRating});
  }
  return record;
}

void OnFinished(TestServer& server, const Room& room, const RbFinishGame& finish) {
  std::vector<std::pair<Account*, PcGameResult>> results;
  results.reserve(room.Players.size());
  // Settles everybody before the first record is made. In a single loop the first player's record
  // would still show the second player's old rating.
  for (Account* player : room.Players) results.emplace_back(player, Settle(*player, room.Setup, finish));
  for (auto& [player, result] : results) {
    if (IsBattleRecordingType(room.Setup.GameMode)) {
      // Each player's log gets a record of its own, so a battle between two accounts adds two.
      result.BattleRecord = server.State<BattleLogs>()[player->Uid].emplace_back(MakeRecord(server, room, finish));
    }
    // The changes are pushed ahead of the result, so that the rewards come before the message that
    // speaks of them.
    player->PushChanges(room.Setup.GameMode == GameModeType::Pvp        ? ResourceAnalyticsType::BattlePvp
                        : room.Setup.GameMode == GameModeType::Campaign ? ResourceAnalyticsType::BattleCampaign
                                                                        : ResourceAnalyticsType::BattleTutorial);
    player->Push(result);
  }
}

}  // namespace

// What a finished battle brings, and what is kept of it.
void AddBattleRecordArea(TestServer& server) {
  server.State<Rooms>().Finished.Add(
      &server, [&](const Room& room, const RbFinishGame& finish) { OnFinished(server, room, finish); });
  server.On<PqGetBattleRecords>([&](Account& account, const PqGetBattleRecords& request) {
    PrGetBattleRecords reply{server.State<BattleLogs>()[account.Uid]};
    // Drops what the client already has, including a record that started exactly at the given
    // time. Only the reply's list is thinned out; the log stays whole.
    std::erase_if(reply.BattleRecords,
                  [&](const auto& record) { return record.StartTime <= request.LastRecordStartTime; });
    return reply;
  });
  server.On<PqGetReplayLinkUrl>([&](Account&, const PqGetReplayLinkUrl& request) {
    // Kept by the day on which it was shared, as the chat's link expects.
    const std::string path = Format("{0:yyyyMMdd}/{1}", Clock::ServiceNow(), request.FileName.value_or(""));
    return PrGetReplayLinkUrl{server.BaseUrl + "/replays/" + path, path};
  });
}

}  // namespace velmor::server
