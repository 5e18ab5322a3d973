// A signed-in player for as long as this lives: a new account made from the loaded tables, with a change set attached
// as in offline play.
//
//   TestData data;
//   AddSampleTables(data);
//   TestUser user;
//   user->User.Set(&UserData::Gold, 5);
#pragma once

#include "model/player_state.h"
#include "support/data/test_data.h"

namespace velmor {

class TestUser {
 public:
  static constexpr int kUid = 1001;

  explicit TestUser(std::string name = "Tester");

  TrackableUserContext& operator*() { return _player->User(); }
  TrackableUserContext* operator->() { return &_player->User(); }

 private:
  Service<PlayerState> _player;
};

// The smallest game that every rule can work on. The account starts with summoner 100001, champions 110001 and 110002,
// spells 120001 and 120002 and rune 130001.
void AddSampleTables(TestData& data);

}  // namespace velmor
