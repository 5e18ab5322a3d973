/*
 * Shows a status's effects on its bearer, each in a task that waits out the delay and then records
 * the view's id, so that `Hide` can take back what was shown.
 */
#include "battle/skills/status/attached_effects.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/skill_effects.h"
#include "data/rules/game_rule.h"

namespace velmor {

void AttachedEffects::Show(const EffectList& effects, const UnitObject* actor, bool isFirstApplication) {
  if (!GameRule::Data().UseEffects) return;
  for (const auto& effect : effects) {
    if (!effect || !(isFirstApplication || effect->ShowEffectEveryRepeatedBehaviour)) continue;
    if (!IsValidEffectDescription(*effect, actor, &_bearer)) continue;
    _bearer.Battle().Tasks.Start(ProcessShow({effect, effect->Path, actor, &_bearer}));
  }
}

// The effect is taken by value because it has to outlive the caller during the delay.
Task AttachedEffects::ProcessShow(SkillEffect effect) {
  GameController& battle = _bearer.Battle();
  co_await battle.WaitSeconds(effect.Description->DelaySeconds);
  if (_bearer.IsDeadOrDespawned()) co_return;
  // An id of 0 means nothing was shown, so there is nothing to hide later.
  if (const SkillEffectId id = battle.View.ShowSkillEffect(effect)) _shown.push_back(id);
}

void AttachedEffects::Hide() {
  ExpireRefs();
  for (const SkillEffectId id : std::exchange(_shown, {})) _bearer.Battle().View.HideSkillEffect(id);
}

}  // namespace velmor
