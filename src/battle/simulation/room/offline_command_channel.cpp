/*
 * Plays the room's part for a battle without a server: it numbers spawned units, returns each
 * command to the battle and announces the finish.
 */
#include "battle/simulation/room/offline_command_channel.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"

namespace velmor {

void OfflineCommandChannel::Attach(GameController& battle) {
  _battle = &battle;
  // With bases 1 and 2 the first spawned unit gets 3, so it cannot clash with a base.
  for (const UnitObject* unit : battle.Units.All()) _lastUnitId = std::max(_lastUnitId, unit->Id);
}

void OfflineCommandChannel::Send(RoomMessagePtr message) {
  if (!_battle) return;
  if (auto* champion = dynamic_cast<RbSpawnChampion*>(message.get())) champion->Id = AllocateUnitObjectId();
  if (auto* unit = dynamic_cast<RbSpawnUnitObject*>(message.get())) unit->Id = AllocateUnitObjectId();
  _battle->Messages.AddMessage(message);
  if (const auto* finish = dynamic_cast<const RbFinishGame*>(message.get())) Finished(*finish);
}

}  // namespace velmor
