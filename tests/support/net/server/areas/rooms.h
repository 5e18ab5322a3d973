// Matching, and the rooms that relay a battle between its clients: `server.State<Rooms>()`.
#pragma once

#include <list>
#include <set>

#include "protocol/messages/matching.h"
#include "protocol/room/room_messages.h"
#include "support/net/server/test_server.h"

namespace velmor::server {

struct Room {
  RcPrepareGame Setup;
  // Those who have not left. The first is the master.
  std::vector<Account*> Players;
  std::set<int> ReadyUids;
  RoomState State = RoomState::Preparing;
  DateTime StartTime;
  int LastUnitId = 0;
};

class Rooms : public Referable {
 public:
  // How long a ranked player waits for another before a bot steps in.
  double BotWaitSeconds = 3;
  double ReconnectSeconds = 30;
  Signal<const Room&, const RbFinishGame&> Finished;

  void Attach(TestServer& server);
  // Prepares a battle for two players, or for one and the mode's bot. This is the way in for invitations too.
  Room& Open(GameModeType mode, int modeExtraValue, std::vector<Account*> players);
  // The room of a battle that is not over; null when there is none.
  Room* Find(const Account& account);

 private:
  struct Ticket {
    Account* Player;
    double Since;
  };

  void RequestMatch(Account& account, const PqRequestMatch& request);
  bool CancelMatch(const Account& account);
  void Match();
  void OnMessage(Account& sender, const AnyMessage& message);
  void OnDisconnected(Account& account);
  void OnReconnected(Account& account);
  void Leave(Account& account);

  std::deque<Ticket> _queue;
  std::list<Room> _rooms;
  int64_t _lastRoomToken = 0;
};

}  // namespace velmor::server
