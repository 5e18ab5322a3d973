#pragma once

#include "battle/simulation/units/unit_object.h"

namespace velmor {

struct SkillDescription;
struct SpellCard;

// The bodiless unit that stands for a whole side. It casts the side's spells, with its summoner's strength, and carries
// the status values and buffs that belong to no single unit, such as the mana speed and free spells.
class UnitTeam final : public UnitObject {
 public:
  explicit UnitTeam(const Argument& argument);

  void OnExecuteSpellCardAction(const SpellCard& card, UnitList targets, Vec3 inputPosition);
  void OnExecuteSpellForBooster(int spellCardId, UnitObject& target);

  float CalculateStatusDataWithStatusFactors(float baseValue, std::span<const StatusData> factors) const override;
  std::string_view GetAnimationName(BasicStateType) const override { return {}; }

 private:
  void OnFixedStep() override;
  void Cast(const SkillDescription& spell, int spellCardId, UnitList targets, const std::optional<Vec3>& position);
};

}  // namespace velmor
