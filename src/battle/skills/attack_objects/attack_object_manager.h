#pragma once

#include <memory>
#include <vector>

#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"

namespace velmor {

class AttackObject;
class GameController;
struct BehaviourDescSpawnAttackObject;
struct SkillArgument;

struct AttackObjectLaunch {
  Vec3 SpawnPosition{};
  // Where an object that flies to a position ends, and where an arc comes down.
  Vec3 EndPosition{};
  Vec3 Direction{};
};

// Owns the attack objects of one battle. In every step they all move, in launch order, and then their contacts are
// resolved object by object and unit by unit, so that hits land in the same order on every client.
class AttackObjectManager {
 public:
  explicit AttackObjectManager(GameController& battle);
  ~AttackObjectManager();

  // The object can hit from this moment on. One that makes no sense is logged and not launched; only one of a kind
  // that does not exist goes without an id.
  void SpawnAttackObject(std::shared_ptr<const BehaviourDescSpawnAttackObject> description,
                         const AttackObjectLaunch& launch, const SkillArgument& argument);

  void OnFixedStep();
  void ResolveContacts();

  const std::vector<std::unique_ptr<AttackObject>>& Objects() const { return _objects; }

 private:
  GameController& _battle;
  std::vector<std::unique_ptr<AttackObject>> _objects;
  int _nextAttackObjectId = 1;
  UnitList _touched;
};

}  // namespace velmor
