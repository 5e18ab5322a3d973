#pragma once

#include <deque>
#include <optional>

#include "core/io/bytes.h"
#include "support/battle/staged_battle.h"

namespace velmor {

// Two clients of one online battle and the server between them. Every message is encoded, delayed and relayed to both.
class StagedRoom {
 public:
  struct Seat final : CommandChannel {
    explicit Seat(StagedRoom& room) : Room(room) {}

    StagedRoom& Room;
    // While false the client hears nothing and does not run.
    bool IsConnected = true;
    bool HasTimedOut = false;

    void Attach(GameController&) override {}
    void Detach() override {}
    void Send(RoomMessagePtr message) override { Room.Relay(std::move(message)); }
    bool IsOffline() const override { return false; }
    void OnInGameConnectionTimeout() override { HasTimedOut = true; }
  };

  // The options are the left client's; the right one gets the same from its own side. Both are started.
  explicit StagedRoom(const staged::Options& options = {});

  // From sending to arriving, in steps.
  int Latency = 2;
  // Everything that the clients have sent.
  std::vector<RoomMessagePtr> Sent;
  Seat MasterSeat{*this};
  Seat GuestSeat{*this};
  StagedBattle Master;
  StagedBattle Guest;

  void Run(int steps);
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

 private:
  struct Packet {
    int ArrivalStep;
    Bytes Body;
  };

  void Relay(RoomMessagePtr message);

  std::deque<Packet> _packets;
  int _step = 0;
  int _lastUnitId = 1000;
};

}  // namespace velmor
