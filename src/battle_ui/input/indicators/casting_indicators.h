// Marks where spells act. The player's own keep their aiming shapes from the release until they are cast, and those
// that last then leave an end marker; the opponent's show a marker of their own for a moment.
#pragma once

#include <map>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "battle_ui/input/indicators/indicator.h"
#include "core/ref.h"

namespace velmor {

class BattleVisuals;
class TeamHandler;
struct SkillDescription;

class CastingIndicators : public Referable {
 public:
  explicit CastingIndicators(BattleVisuals& visuals);

  // Replaces what was kept for that spell. With a target they follow it.
  void Keep(int spellCardId, std::vector<Indicator> indicators, const UnitObject* target);
  void DespawnKeepingSkillIndicators(int spellCardId) { _kept.erase(spellCardId); }
  void Clear() { _kept.clear(); }

  void OnUpdate();

 private:
  struct Kept {
    std::vector<Indicator> Indicators;
    const UnitObject* Target = nullptr;
  };

  void OnSpellCasting(const TeamHandler& team, int spellCardId, Vec3 position, const UnitList& targets);
  void DespawnKeepingAndSpawnCastingIndicators(int spellCardId, const SkillDescription& spell);
  void SpawnSpellCastingIndicator(const SkillDescription& spell, Vec3 position, const UnitList& targets);

  BattleVisuals& _visuals;
  // By the spell's id, since a second spell can be played before the first is cast.
  std::map<int, Kept> _kept;
};

}  // namespace velmor
