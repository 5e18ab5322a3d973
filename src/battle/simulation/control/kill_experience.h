#pragma once

namespace velmor {

class TeamHandler;
class UnitObject;

// Shares out what a dead unit was worth among the other side's champions: all of them for a tower, otherwise its killer
// and those standing near. Too little to share goes whole to the one with the least.
void ShareKillExperience(TeamHandler& killerTeam, const UnitObject& dead, const UnitObject* attacker);

}  // namespace velmor
