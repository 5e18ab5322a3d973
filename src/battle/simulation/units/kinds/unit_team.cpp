/*
 * Casts a team's spells, with an invisible-to-combat unit as their actor that never attacks by
 * itself. A spell comes from a played card or from a booster; either way its description is
 * loaded, its targets are settled, and `Cast` packs them into one argument for the skill system. A
 * spell that cannot be loaded, or a single-target one without a target, is logged and dropped.
 * Mana is not dealt with here, so the cost is a matter for the caller.
 */
#include "battle/simulation/units/kinds/unit_team.h"

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/skills/descriptions/skill_description_helper.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/status/buff_system.h"
#include "core/log.h"
#include "data/rows/spell_card.h"

namespace velmor {
namespace {

constexpr Logger kLog("UnitTeam");

// Null unless it can be cast.
std::shared_ptr<const SkillDescription> LoadSpell(int spellCardId) {
  auto spell = G::SkillDescriptionHelper().LoadSkillDescription(spellCardId);
  // A description without a targeting spec for its effect counts as missing, because `Cast` takes
  // the side and object type from it.
  return spell && spell->TargetingSpecForSkillEffect ? spell : nullptr;
}

}  // namespace

UnitTeam::UnitTeam(const Argument& argument) : UnitObject(argument, UnitObjectType::Team, DeathStyle::Sink) {
  CanAttack = false;
}

// Buffs are all that this unit steps; it does no targeting and begins no actions.
void UnitTeam::OnFixedStep() { BuffSystem->OnControlTick(); }

// The summoner does the calculation, so it must be set before a status with factors is asked of
// this unit.
float UnitTeam::CalculateStatusDataWithStatusFactors(float baseValue, std::span<const StatusData> factors) const {
  return Team().Summoner->CalculateStatusDataWithStatusFactors(baseValue, factors);
}

void UnitTeam::OnExecuteSpellCardAction(const SpellCard& card, UnitList targets, Vec3 inputPosition) {
  // Keeps the description alive for the whole call, as `spell` below is only a reference into it.
  const auto loaded = LoadSpell(card.Id);
  if (!loaded)
    return kLog.GameErrorFormat("OnExecuteSpellCardAction", "invalid skillDescription.", "SkillCard={}", card.Name);
  const SkillDescription& spell = *loaded;
  if (spell.IsSingleTargeting) {
    // A single-target spell uses the target it was sent with and does not look for another.
    if (targets.empty()) return kLog.Warn("{} : SingleTarget spell can not execute without target.", card.Name);
  } else if (spell.TargetDescForTargeting) {
    // The list passed in is replaced by the units found around the position now. If none are
    // found, the spell is still cast with an empty list; without a targeting description, the
    // passed list stays.
    targets = spell.TargetDescForTargeting->GetTargets(*this, inputPosition, true, TargetDraws::Shared);
  }
  Cast(spell, card.Id, std::move(targets), inputPosition);
}

void UnitTeam::OnExecuteSpellForBooster(int spellCardId, UnitObject& target) {
  const auto spell = LoadSpell(spellCardId);
  if (!spell)
    return kLog.GameErrorFormat("OnExecuteSpellForBooster", "Invalid skillDescription.", "skillCard={}", spellCardId);
  // A booster names its target and has no position, so no targets are searched for.
  Cast(*spell, spellCardId, {&target}, std::nullopt);
}

void UnitTeam::Cast(const SkillDescription& spell, int spellCardId, UnitList targets,
                    const std::optional<Vec3>& position) {
  const auto& effect = spell.TargetingSpecForSkillEffect;
  if (!effect) return kLog.GameErrorFormat("Cast", "Invalid skillDescription.", "skillCard={}", spellCardId);
  SkillArgument argument{
      .Actor = this,
      .Targets = std::move(targets),
      .Position = position.value_or(Vec3{}),
      .BuffActionMultiplier = 1,
      .SkillActionType = SkillActionType::SpellCard,
      .SpellCardId = spellCardId,
      .TargetSideTypeFlag = effect->Side,
      .TargetObjectTypeFlag = effect->ObjectType,
  };
  // Needs the targets already in the argument, and must come before the argument is moved away. It
  // gets the optional position, so a missing one can be told from the zero vector stored in
  // `Position`.
  argument.Direction = SkillSystem->GetDirection(spell, position, argument.FirstTarget());
  SkillSystem->ExcuteSpellIndependently(spell, std::move(argument));
}

}  // namespace velmor
