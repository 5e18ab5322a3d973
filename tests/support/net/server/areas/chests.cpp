/*
 * Answers the chest requests: each handler checks that the chest may be unlocked or opened and
 * then leaves the opening to `LocalRules`. A locked chest gets its finishing time from `Unlock`,
 * and is opened by `Open` once it is ready or by `Skip` for gems. The free, honor and tutorial
 * chests have requests of their own.
 */
#include "protocol/messages/chests.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "model/user_extensions.h"
#include "net/offline/local_rules.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using enum ResourceAnalyticsType;

void Unlock(Account& account, const PqUnlockChest& request) {
  UserChest chest = account.Uc.Chests[request.SlotId];
  // Only one chest may be in progress at a time, so a second unlock is refused until the first is
  // done.
  Require(chest.IsLocked() && std::ranges::none_of(account.Uc.Chests.Values(), &UserChest::IsInProgress),
          ResultCode::LogicFail);
  const Chest& row = Chest::Table()[chest.ChestId];
  // Stores the moment of readiness, not a duration: 3600 seconds from 10:00 gives 11:00.
  chest.Unlock(Clock::ServiceNow().AddSeconds(request.WatchAd ? row.AdUnlockTime : row.UnlockTime));
  // `chest` is a copy, so without this the unlocking would be lost.
  account.Uc.Chests.Set(request.SlotId, chest);
}

PrOpenChest Open(Account& account, const PqOpenChest& request) {
  Require(account.Uc.Chests[request.SlotId].IsOpenable(), ResultCode::LogicFail);
  return {LocalRules::OpenChest(account.Uc, request.SlotId)};
}

PrOpenChest Skip(Account& account, const PqSkipChestOpenProgress& request) {
  const int price = account.Uc.Chests[request.SlotId].SkipPrice();
  // Having exactly the price is enough.
  Require(account.Uc.User->GetGem() >= price, ResultCode::NotEnoughGem);
  UserExtensions::SpendGem(account.Uc, price);
  return {LocalRules::OpenChest(account.Uc, request.SlotId)};
}

PrOpenFreeChest OpenFree(Account& account, const PqOpenFreeChest&) {
  Require(UserExtensions::GetFreeChestCount(account.Uc) > 0, ResultCode::LogicFail);
  return {LocalRules::OpenFreeChest(account.Uc)};
}

PrOpenHonorChest OpenHonor(Account& account, const PqOpenHonorChest&) {
  Require(account.Uc.User->HonorChestPoint >= GameRule::Data().HonorChestPointEach, ResultCode::LogicFail);
  return {LocalRules::OpenHonorChest(account.Uc)};
}

}  // namespace

void AddChestArea(TestServer& server) {
  server.On<PqUnlockChest>(Unlock, UnlockChest);
  server.On<PqOpenChest>(Open, OpenChest);
  server.On<PqSkipChestOpenProgress>(Skip, SkipChestOpenProgress);
  server.On<PqOpenFreeChest>(OpenFree, OpenFreeChest);
  server.On<PqOpenHonorChest>(OpenHonor, OpenHonorChest);
  server.On<PqUnlockTutorialChest>(
      [](Account& account, auto& request) { LocalRules::UnlockTutorialChest(account.Uc, request.SlotId); },
      UnlockChest);
  server.On<PqOpenTutorialChest>(
      [](Account& account, auto& request) {
        return PrOpenChest{LocalRules::OpenTutorialChest(account.Uc, request.SlotId)};
      },
      OpenTutorialChest);
}

}  // namespace velmor::server
