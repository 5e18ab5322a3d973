#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/collections/fixed_sized_queue.h"
#include "protocol/room/room_messages.h"

namespace velmor {

class GameController;

// Keeps each room message until the battle reaches its tick, then runs it. Both clients do so at the same tick and in
// the same order, which is what keeps their battles alike. The last messages are remembered for a player who rejoins.
class RoomMessageProcessor {
 public:
  explicit RoomMessageProcessor(GameController& battle) : _battle(battle) {}

  // A message whose tick is 0 or has been reached runs at once.
  void AddMessage(RoomMessagePtr message);
  // Runs it now. One that names something this battle does not have is logged and dropped.
  void DispatchMessage(RoomMessagePtr message);
  void DispatchDueMessages();
  // Drops the waiting messages, and frees the units and cards that were waiting for them.
  void ClearMessages();

  // Oldest first.
  std::vector<RoomMessagePtr> GetCurrentRecordMessages() const { return _recent.ToArray(); }
  void LogMessageCounts() const;

 private:
  static constexpr size_t kRecentMessageCount = 50;

  // What the replay keeps of a message that runs now, stamped with the tick at which it runs.
  RoomMessagePtr Recorded(const RoomMessagePtr& message) const;

  GameController& _battle;
  std::map<int, std::vector<RoomMessagePtr>> _tickMessages;
  FixedSizedQueue<RoomMessagePtr> _recent{kRecentMessageCount};
  // By the full name, which is what the log prints.
  std::map<std::string, int, std::less<>> _messageCounts;
};

}  // namespace velmor
