#include "battle/skills/attack_objects/attack_object_manager.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/skills/attack_objects/attack_object.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("AttackObject");

bool HasKnownType(const AttackObjectDescription& object) {
  const AttackObjectType type = object.AttackObjectType;
  if (type != AttackObjectType::None && IsDefined(type)) return true;
  kLog.GameErrorFormat("ProcessSpawnAttackObject", "Invalid AttackObject Type Found.", "AttackObjectType={}",
                       EnumName(type));
  return false;
}

// What the object would only find out once it has been given its id: it ends there and then, and hits nothing.
bool CanMove(const BehaviourDescSpawnAttackObject& spawn, const SkillArgument& argument) {
  const AttackObjectDescription& object = spawn.AttackObjectDesc;
  const bool hasTargets = spawn.UseDeterminedTargets && !argument.Targets.empty();
  if (!hasTargets && object.BaseMoveType == BaseMoveType::Target) {
    kLog.GameErrorFormat("ProcessInit", "Move Target is empty", "MoveType={}", EnumName(object.BaseMoveType));
  } else if (object.WaypointHeightMax > 0 && object.BaseMoveType == BaseMoveType::None) {
    kLog.GameErrorFormat("ProcessInit", "Invalid Waypont", "MoveType={}", EnumName(object.BaseMoveType));
  } else {
    return true;
  }
  return false;
}

}  // namespace

AttackObjectManager::AttackObjectManager(GameController& battle) : _battle(battle) {}
AttackObjectManager::~AttackObjectManager() = default;

void AttackObjectManager::SpawnAttackObject(std::shared_ptr<const BehaviourDescSpawnAttackObject> description,
                                            const AttackObjectLaunch& launch, const SkillArgument& argument) {
  if (!HasKnownType(description->AttackObjectDesc)) return;
  const int id = _nextAttackObjectId++;
  if (!CanMove(*description, argument)) return;
  _objects.push_back(std::make_unique<AttackObject>(id, std::move(description), launch, argument));
}

// Both walks go by index, because hits and ends launch further objects. Those first move in the next step, but can hit
// in this one.
void AttackObjectManager::OnFixedStep() {
  if (_battle.IsGamePaused()) return;
  for (size_t i = 0, count = _objects.size(); i < count; ++i) _objects[i]->OnFixedStep();
}

void AttackObjectManager::ResolveContacts() {
  if (_battle.IsGamePaused()) return;
  for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->ResolveContacts(_touched);
  std::erase_if(_objects, [](const auto& object) { return object->IsDestroyed(); });
}

}  // namespace velmor
