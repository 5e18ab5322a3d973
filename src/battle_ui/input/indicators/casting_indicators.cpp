/*
 * Holds the aiming shapes of played spells in `_kept` and reacts when a spell is cast. `Keep`
 * stores the shapes, `OnUpdate` moves them with their target, and the `SpellCasting` event takes
 * them out again or, for the other side, puts up a short-lived marker. Shapes that leave the map
 * without `ReleaseAfter` go back to the pool at once, because destroying an `Indicator` despawns
 * it.
 */
#include "battle_ui/input/indicators/casting_indicators.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "battle_ui/input/indicators/skill_indicators.h"
#include "battle_ui/visuals/battle_visuals.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "data/rows/spell_card.h"

namespace velmor {
namespace {

constexpr float kOpponentMarkSeconds = 2;

// The duration of the first lifetime behaviour. 0 when there is none, which the caller takes as no
// end marker.
float GetLifeTime(const SkillDescription& spell) {
  for (const auto& behaviour : spell.Behaviours()) {
    if (const auto* lifeTime = dynamic_cast<const BehaviourDescLifeTime*>(behaviour.get()))
      return lifeTime->DurationSeconds;
  }
  return 0;
}

}  // namespace

CastingIndicators::CastingIndicators(BattleVisuals& visuals) : _visuals(visuals) {
  visuals.SpellCasting.Add(this, &CastingIndicators::OnSpellCasting);
}

void CastingIndicators::Keep(int spellCardId, std::vector<Indicator> indicators, const UnitObject* target) {
  _kept[spellCardId] = {std::move(indicators), target};
}

void CastingIndicators::OnUpdate() {
  for (auto& [spellCardId, kept] : _kept) {
    if (!kept.Target) continue;
    for (Indicator& indicator : kept.Indicators) indicator.MoveTo(kept.Target->Position);
  }
  // A dead or despawned target ends its entry even if the spell has not been cast. Entries without
  // a target stay until the cast, a removal or `Clear`. The target is a plain pointer read on each
  // update, so the unit must outlive its entry.
  std::erase_if(_kept,
                [](const auto& entry) { return entry.second.Target && entry.second.Target->IsDeadOrDespawned(); });
}

void CastingIndicators::OnSpellCasting(const TeamHandler& team, int spellCardId, Vec3 position,
                                       const UnitList& targets) {
  const SpellCard* card = SpellCard::Table().TryGet(spellCardId);
  const std::shared_ptr<const SkillDescription> spell = card ? LoadSkillDescription(*card) : nullptr;
  if (!IsValidSkill(spell.get())) return;
  // A replay marks the spells of the side that it is watched from.
  if (team.IsAlly == team.Battle().Context.IsReplay) {
    SpawnSpellCastingIndicator(*spell, position, targets);
  } else if (team.IsAlly) {
    DespawnKeepingAndSpawnCastingIndicators(spellCardId, *spell);
  }
}

void CastingIndicators::DespawnKeepingAndSpawnCastingIndicators(int spellCardId, const SkillDescription& spell) {
  // Takes the entry out of the map before anything is decided, so an early return still removes
  // the shapes: they go with `kept` at the end of the function.
  const auto kept = _kept.extract(spellCardId);
  const float lifeTime = GetLifeTime(spell);
  if (!kept || spell.IsSingleTargeting || lifeTime <= 0) return;
  for (Indicator& indicator : kept.mapped().Indicators) {
    indicator.SetMaterial(GetIndicatorChangeColorName(spell) + "_end");
    // Hands the shape over to a timer and leaves the indicator empty, so the end of `kept` does
    // not take it off the field.
    indicator.ReleaseAfter(lifeTime);
  }
}

void CastingIndicators::SpawnSpellCastingIndicator(const SkillDescription& spell, Vec3 position,
                                                   const UnitList& targets) {
  if (spell.IsSpawnSpell) return;
  if (spell.IsSingleTargeting) {
    UnitBody* body = targets.empty() ? nullptr : _visuals.FindBody(*targets.front());
    if (body) body->ShowOpponentSkillTargetEffect(kOpponentMarkSeconds);
    return;
  }
  if (!spell.TargetingSpecForSkillEffect) return;
  const TargetingRange& range = spell.TargetingSpecForSkillEffect->LoadedRange();
  Indicator marker("ui_skill_range_enemy");
  // A box ignores the range's own scale and is marked at a scale of 1; other shapes use the scale
  // from the skill.
  marker.ShowRange(position, range.RangeType == AttackObjectType::Box ? Vec3(1) : range.RangeIndicatorScale);
  marker.ReleaseAfter(kOpponentMarkSeconds);
}

}  // namespace velmor
