#pragma once

#include <memory>
#include <vector>

#include "battle/skills/descriptions/presentation_descriptions.h"
#include "battle/skills/skill_view.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

// The effects that a buff or a crowd control shows on the unit that bears it.
class AttachedEffects : public Referable {
 public:
  explicit AttachedEffects(UnitObject& bearer) : _bearer(bearer) {}

  // A repeated application shows only the effects marked for that.
  void Show(const EffectList& effects, const UnitObject* actor, bool isFirstApplication);
  // Those still in their delay never appear.
  void Hide();

 private:
  Task ProcessShow(SkillEffect effect);

  UnitObject& _bearer;
  std::vector<SkillEffectId> _shown;
};

}  // namespace velmor
