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
}

}  // namespace velmor::server
