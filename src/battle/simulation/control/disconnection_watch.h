#pragma once

#include <cstdint>
#include <map>

namespace velmor {

class GameController;

// The players whose connection has dropped, and how long the battle waits for each. When the first deadline passes, or
// the dialog that counts down to it is closed, the local player either leaves, being one of them, or wins.
class DisconnectionWatch {
 public:
  explicit DisconnectionWatch(GameController& battle) : _battle(battle) {}

  // A second report of the same player replaces the deadline, which is in ticks of the service clock.
  void Add(int uid, int64_t gameEndTimeTicks);
  void Remove(int uid);
  void Clear();
  bool IsWaiting() const { return !_deadlines.empty(); }
  void CheckDeadlines();
  // The dialog has gone while players were still away: its countdown has run out, or the player has closed it.
  void OnDialogHidden();

 private:
  void GiveUpWaiting();

  GameController& _battle;
  std::map<int, int64_t> _deadlines;
};

}  // namespace velmor
