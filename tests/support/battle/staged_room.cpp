/*
 * Plays an online battle between two clients in one process, with a queue of encoded packets in
 * place of a network. What a client sends goes through its seat to Relay, which queues it; Run
 * delivers what is due to both clients and then steps each of them once.
 */
#include "support/battle/staged_room.h"

#include "core/records/protobuf.h"

namespace velmor {
namespace {

staged::Options SeatAt(staged::Options options, TeamSide side, CommandChannel& channel) {
  for (const PlayerTeamData& team : options.Context.TeamDatas) {
    if (team.Side == side) options.Context.LocalUid = team.Id;
  }
  options.Context.MyTeamSide = side;
  options.Channel = &channel;
  return options;
}

}  // namespace

StagedRoom::StagedRoom(const staged::Options& options)
    : Master(SeatAt(options, TeamSide::PlayerLeft, MasterSeat)),
      Guest(SeatAt(options, TeamSide::PlayerRight, GuestSeat)) {
  Master.Start();
  Guest.Start();
}

void StagedRoom::Relay(RoomMessagePtr message) {
  // Ids are stamped before encoding, so both clients spawn the unit under the same one, from 1001
  // up.
  if (auto* champion = dynamic_cast<RbSpawnChampion*>(message.get())) champion->Id = ++_lastUnitId;
  if (auto* unit = dynamic_cast<RbSpawnUnitObject*>(message.get())) unit->Id = ++_lastUnitId;
  if (!dynamic_cast<RcBattleSynchronized*>(message.get()))
    _packets.push_back({_step + Latency, Protobuf::Serialize(message)});
  Sent.push_back(std::move(message));
}

void StagedRoom::Run(int steps) {
  const auto forEachClient = [this](auto action) {
    if (MasterSeat.IsConnected) action(Master);
    if (GuestSeat.IsConnected) action(Guest);
  };
  for (const int end = _step + steps; _step < end; ++_step) {
    // With a latency of 2, a packet sent in step 10 arrives in step 12, before either client runs
    // that step. A client that is disconnected by then misses it for good.
    while (!_packets.empty() && _packets.front().ArrivalStep <= _step) {
      const Bytes body = std::move(_packets.front().Body);
      _packets.pop_front();
      forEachClient(
          [&](StagedBattle& client) { client.Messages.AddMessage(Protobuf::Deserialize<RoomMessagePtr>(body)); });
    }
    forEachClient([](StagedBattle& client) { client.Run(1); });
  }
}

bool StagedRoom::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = ToInt(seconds / kFixedStep); left > 0 && !condition(); --left) Run(1);
  return condition();
}

}  // namespace velmor
