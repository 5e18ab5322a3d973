// The topics that the test server knows. Each is one file that registers its handlers.
#pragma once

#include "support/net/server/test_server.h"

namespace velmor::server {

void AddWebArea(TestServer& server);
void AddDynDataArea(TestServer& server);
void AddProfileArea(TestServer& server);
void AddCardArea(TestServer& server);
void AddChestArea(TestServer& server);
void AddShopArea(TestServer& server);
void AddDevArea(TestServer& server);
void AddRoomArea(TestServer& server);
void AddBattleRecordArea(TestServer& server);
void AddSocialArea(TestServer& server);
void AddQuestArea(TestServer& server);
void AddDailyRewardArea(TestServer& server);
void AddRankingArea(TestServer& server);

// A week of daily rewards, which runs once a test or the hand-run server starts it. Only the players entered in it see
// it, since its dialog opens by itself on the main menu: every new one, or those whom `EnterDailyReward` enters.
inline constexpr int kDailyRewardFestivalId = 7001;
void RunDailyRewards(TestServer& server, bool entersNewPlayers);
void EnterDailyReward(TrackableUserContext& uc);
void AddGuildArea(TestServer& server);
void AddProgressArea(TestServer& server);

// A later area's handler replaces an earlier one's.
inline void AddAreas(TestServer& server) {
  AddWebArea(server);
  AddDynDataArea(server);
  AddProfileArea(server);
  AddCardArea(server);
  AddChestArea(server);
  AddShopArea(server);
  AddDevArea(server);
  AddRoomArea(server);
  AddBattleRecordArea(server);
  AddSocialArea(server);
  AddQuestArea(server);
  AddDailyRewardArea(server);
  AddRankingArea(server);
  AddGuildArea(server);
  AddProgressArea(server);
}

}  // namespace velmor::server
