// Daily quests. A new player starts with the daily quest and two others; battles report progress, a finished quest pays
// out once, and an unfinished one of grade 1 or more may be swapped for another of its grade a few times a day. The
// first login of a day replaces the quests that were paid and allows the swaps again.
#include "core/time/clock.h"
#include "data/rows/quest.h"
#include "data/rules/game_rule.h"
#include "model/rules/gains.h"
#include "model/rules/ownership.h"
#include "protocol/messages/account.h"
#include "protocol/messages/user.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

constexpr int kOtherQuestCount = 2;

void Assign(TrackableUserContext& uc, int questId, uint8_t dailyRenewCount) {
  UserQuest quest;
  quest.AssignedTime = Clock::ServiceNow();
  quest.DailyRenewCount = dailyRenewCount;
  uc.Quests.Set(questId, quest);
}

// The daily quest first, then the first others that the tier allows, in the table's order.
void AssignFirstQuests(Account& account) {
  const uint8_t tier = account.Uc.User->TierLevel;
  const auto daily =
      Quest::Table().Where([&](const Quest& quest) { return quest.Grade == 0 && quest.UnlockTier <= tier; });
  const auto others =
      Quest::Table().Where([&](const Quest& quest) { return quest.Grade > 0 && quest.UnlockTier <= tier; });
  if (!daily.empty()) Assign(account.Uc, daily.front()->Id, 0);
  for (size_t i = 0; i < std::min<size_t>(kOtherQuestCount, others.size()); ++i) Assign(account.Uc, others[i]->Id, 0);
}

const Quest& OpenQuest(const Account& account, int questId) {
  const UserQuest* state = account.Uc.Quests.TryGetValue(questId);
  const Quest* quest = Quest::Table().TryGet(questId);
  Require(state && quest && !state->Received, ResultCode::LogicFail);
  return *quest;
}

void Update(Account& account, const PqUdpateQuest& request) {
  OpenQuest(account, request.QuestId);
  UserQuest state = account.Uc.Quests[request.QuestId];
  state.SetProgress(static_cast<uint8_t>(std::clamp(request.Progress, 0, 255)));
  account.Uc.Quests.Set(request.QuestId, state);
}

PrClaimQuestReward Claim(Account& account, const PqClaimQuestReward& request) {
  const Quest& quest = OpenQuest(account, request.QuestId);
  UserQuest state = account.Uc.Quests[quest.Id];
  Require(state.Progress >= quest.Goal, ResultCode::LogicFail);
  state.SetReceived();
  account.Uc.Quests.Set(quest.Id, state);

  PrClaimQuestReward reply;
  for (const Goods goods : quest.GoodsRewards) {
    (UserExtensions::CheckGrindedReward(account.Uc, goods) ? reply.GrindedRewards : reply.Rewards).push_back(goods);
  }
  UserExtensions::ApplyRewards(account.Uc, reply.Rewards, reply.GrindedRewards);
  return reply;
}

void Renew(Account& account, const PqRenewQuest& request) {
  const Quest& quest = OpenQuest(account, request.QuestId);
  const UserQuest state = account.Uc.Quests[quest.Id];
  Require(quest.Grade >= 1 && state.Progress < quest.Goal, ResultCode::LogicFail);
  Require(state.DailyRenewCount < GameRule::Data().MaxQuestDailyRenew, ResultCode::QuestRenewLimitExceed);

  std::vector<int> heldIds;
  for (const auto& [id, held] : account.Uc.Quests) heldIds.push_back(id);
  const Quest* next = Quest::PickNewQuest(heldIds, quest.Grade, account.Uc.User->TierLevel);
  Require(next != nullptr, ResultCode::LogicFail);
  account.Uc.Quests.Remove(quest.Id);
  Assign(account.Uc, next->Id, state.DailyRenewCount + 1);
}

void StartNewDay(Account& account) {
  TrackableUserContext& uc = account.Uc;
  const std::vector<std::pair<int, UserQuest>> held(uc.Quests.begin(), uc.Quests.end());
  for (const auto& [id, quest] : held) {
    if (quest.AssignedTime.Date() >= Clock::ServiceNow().Date()) continue;
    // A paid quest makes way for one of its grade, which may be the same one again.
    std::vector<int> otherIds;
    for (const auto& [otherId, other] : uc.Quests) {
      if (otherId != id) otherIds.push_back(otherId);
    }
    const Quest* row = Quest::Table().TryGet(id);
    const Quest* next = quest.Received && row ? Quest::PickNewQuest(otherIds, row->Grade, uc.User->TierLevel) : nullptr;
    if (next) {
      uc.Quests.Remove(id);
      Assign(uc, next->Id, 0);
      continue;
    }
    UserQuest kept = quest;
    kept.AssignedTime = Clock::ServiceNow();
    kept.DailyRenewCount = 0;
    uc.Quests.Set(id, kept);
  }
}

}  // namespace

void AddQuestArea(TestServer& server) {
  server.AccountCreated.Add(&server, AssignFirstQuests);
  server.LoggingIn.Add(&server, [](Account& account, PrLogin&) { StartNewDay(account); });
  server.On<PqUdpateQuest>(Update);
  server.On<PqClaimQuestReward>(Claim);
  server.On<PqRenewQuest>(Renew);
}

}  // namespace velmor::server
