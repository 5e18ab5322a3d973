#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velmor {

class TeamHandler;
class UnitObject;
class UnitTeam;

// Makes a battle's units and owns them until it ends, dead or alive, because a shot outlives its archer. Only their
// bodies are pooled, and that is the view's business.
class UnitObjectManager {
 public:
  UnitObjectManager();
  ~UnitObjectManager();

  // The unit waits despawned, with its body ready. Logs and gives null when the id names nothing that can be spawned.
  UnitObject* Create(TeamHandler& team, int tableId, uint8_t level, float modelOffsetY = 0);
  UnitTeam& CreateTeamObject(TeamHandler& team, uint8_t level);

 private:
  std::vector<std::unique_ptr<UnitObject>> _units;
};

}  // namespace velmor
