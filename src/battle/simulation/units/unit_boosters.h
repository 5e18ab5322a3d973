#pragma once

// A booster reaches a unit as a buff that is put together here, so it ends as any buff does: with its time, or with the
// unit's death.
namespace velmor {

class UnitObject;
class UnitTeam;
struct BoosterSpec;

// The status and shield categories, for a unit of a kind that the booster names. Any other does nothing.
void ApplyUnitBooster(UnitObject& unit, int boosterId, const BoosterSpec& booster);
// A higher maximum of hit points comes with those hit points.
void AddStatusBooster(UnitObject& unit, int boosterId, const BoosterSpec& booster);
void AddFreeSpellBooster(UnitTeam& team, int count);

}  // namespace velmor
