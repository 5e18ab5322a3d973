// Plays the effect of a skill, a buff or a crowd control as its description says: placed by the actor, the target or a
// point, and following or travelling from there. It goes back to its pool at its last tick or with the battle.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/skills/skill_view.h"
#include "battle_ui/visuals/bodies/unit_anchor.h"
#include "engine/scene/component.h"

namespace velmor {

class ScalableParticleSystem;

class EffectComponent : public Component {
 public:
  // A description that cannot be followed is logged, and the effect despawned.
  void Init(const SkillEffect& effect, UnitAnchor actor, UnitAnchor target);
  void Despawn();
  bool Initialized() const { return _description != nullptr; }

 private:
  void OnAfterFrame() override;
  // Whoever sends it back to the pool, this leaves it as it was found.
  void OnDisable() override;

  void Place(const SkillEffect& effect);
  void StandFree(const SkillEffect& effect);
  void HangOn(const UnitAnchor& parent);
  Vec3 BasePosition() const;
  void Face(Vec3 from, Vec3 givenDirection, std::string_view stage);
  void Rescale(std::string_view stage);
  void Advance();
  bool IsOver() const;
  void DespawnOnFault(std::string_view function, const std::function<void()>& work);

  std::shared_ptr<const EffectDescription> _description;
  UnitAnchor _actor, _target, _parent;
  Vec3 _position{};
  int _destroyTickCount = 0;
  std::vector<std::pair<Ref<ScalableParticleSystem>, float>> _particleSizes;
};

}  // namespace velmor
