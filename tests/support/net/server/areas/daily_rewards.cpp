// A week of daily rewards that runs for everybody. A claim takes the day's reward; the next login on a later day moves
// the player on to the next one.
#include "model/rules/daily_rewards.h"
#include "core/text/format.h"
#include "core/time/clock.h"
#include "data/rows/chest.h"
#include "model/rules/gains.h"
#include "protocol/messages/user.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/dyn_data.h"

namespace velmor::server {
namespace {

// Together with the progress in the account's `DailyRewards` this decides when a player moves on:
// the progress says whether the reward was taken, and the time here says on which day.
struct DailyRewardState {
  bool EntersNewPlayers = false;
  // When each player last claimed.
  std::map<int, DateTime> ClaimTimes;
};

// Reads the `Chest` table, so it has to run inside `WithTables`. The doubled braces come out of
// `Format` as single ones.
Json MakeFestival() {
  // The start lies a day back, so the festival is running at once. Made on the 10th at 12:00, it
  // lasts from the 9th at 12:00 to the 16th at 17:00, which leaves seven dates for the seven
  // rewards.
  const DateTime now = Clock::ServiceNow();
  const std::string chest = std::to_string(Chest::GetChestId(ChestType::Normal, ChestRarityType::Uncommon, 1));
  return Json::Parse(Format(R"({{"Type": "DailyReward", "Id": {0}, "Name": "A week of gifts", "Countries": ["All"],
      "StartTime": "{1}", "EndTime": "{2}", "RegisterTime": "{1}",
      "DailyRewardTitles": [{{"LanguageCode": "English", "Title": "A gift for every day of the week"}},
                            {{"LanguageCode": "Korean", "Title": "일주일 내내 매일 선물"}}],
      "Rewards": ["G:200", "M:10", "D:30", "T:{3}", "G:500", "D:60", "M:30"]}})",
                            kDailyRewardFestivalId, now.AddDays(-1).ToIsoString(),
                            now.AddDays(6).AddHours(5).ToIsoString(), chest));
}

void MoveOnADay(TestServer& server, Account& account) {
  const auto reward = UserExtensions::FindDailyReward(account.Uc);
  const auto claimed = server.State<DailyRewardState>().ClaimTimes.find(account.Uid);
  // A reward that was not taken stays where it is, however many days pass.
  if (!reward || !reward->Progress.Received || claimed == server.State<DailyRewardState>().ClaimTimes.end()) return;
  // Compares dates, not hours: after a claim at 23:50 a login at 00:10 moves on. A longer absence
  // still moves the player by one reward only.
  if (claimed->second.Date() >= Clock::ServiceNow().Date()) return;
  UserDailyReward progress = reward->Progress;
  progress.IncreaseRewardIndex();
  progress.Received = false;
  account.Uc.DailyRewards.Set(reward->Festival->Id, progress);
}

PrClaimDailyReward Claim(TestServer& server, Account& account, const PqClaimDailyReward& request) {
  const auto reward = UserExtensions::FindDailyReward(account.Uc);
  Require(reward && reward->Festival->Id == request.FestivalId, ResultCode::FestivalNotExist);
  Require(!reward->Progress.Received, ResultCode::FestivalRewardAlreadyReceived);
  const std::vector<Goods> rewards = reward->Festival->Rewards.value_or(std::vector<Goods>());
  // Seven rewards allow the indexes 0 to 6; once the week is used up the index is 7 and the claim
  // fails.
  Require(reward->Progress.RewardIndex < rewards.size(), ResultCode::FestivalNotExist);

  UserDailyReward progress = reward->Progress;
  progress.Received = true;
  account.Uc.DailyRewards.Set(reward->Festival->Id, progress);
  server.State<DailyRewardState>().ClaimTimes[account.Uid] = Clock::ServiceNow();

  PrClaimDailyReward reply{.Reward = rewards[progress.RewardIndex]};
  const auto gained = UserExtensions::GainGoods(account.Uc, reply.Reward);
  // The reply has room for one chest result, so only the first is reported.
  if (!gained.ChestOpenResults.empty()) reply.ChestOpenResult = gained.ChestOpenResults.front();
  return reply;
}

}  // namespace

// Entering a player again replaces their progress with a fresh one.
void EnterDailyReward(TrackableUserContext& uc) { uc.DailyRewards.Set(kDailyRewardFestivalId, {}); }

void RunDailyRewards(TestServer& server, bool entersNewPlayers) {
  server.State<DailyRewardState>().EntersNewPlayers = entersNewPlayers;
  Json festival;
  // Only the making needs the tables here; `AddFestival` stays outside because it enters
  // `WithTables` by itself.
  server.WithTables([&] { festival = MakeFestival(); });
  AddFestival(server, std::move(festival));
}

void AddDailyRewardArea(TestServer& server) {
  server.AccountCreated.Add(&server, [&server](Account& account) {
    // The flag is read when an account is created, so `RunDailyRewards` does not enter the
    // accounts that exist already.
    if (server.State<DailyRewardState>().EntersNewPlayers) EnterDailyReward(account.Uc);
  });
  server.LoggingIn.Add(&server, [&server](Account& account, PrLogin&) { MoveOnADay(server, account); });
  server.On<PqClaimDailyReward>(
      [&server](Account& account, const PqClaimDailyReward& request) { return Claim(server, account, request); });
}

}  // namespace velmor::server
