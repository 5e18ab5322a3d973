#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "battle/simulation/units/parts/active_skill_charge.h"
#include "battle/simulation/units/parts/unit_actions.h"
#include "battle/simulation/units/parts/unit_conditions.h"
#include "battle/simulation/units/parts/unit_decider.h"
#include "battle/simulation/units/parts/unit_health.h"
#include "battle/simulation/units/parts/unit_look.h"
#include "battle/simulation/units/parts/unit_targeting.h"
#include "battle/simulation/units/unit_types.h"
#include "core/math/vector.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

class BuffSystem;
class CrowdControlSystem;
class GameController;
class MoveSystem;
class SkillSystem;
class StatusSystem;
class TeamHandler;
struct Capsule;
struct CrowdControlState;
struct StatusData;
struct Unit;
struct UnitSkillDescription;

// One unit of a battle: who it is, where it stands, and its life from spawn to despawn. What it does is in its parts,
// each reached as a member (`unit.Health.UpdateHp(...)`), and in the kinds derived from it. A unit is neither freed nor
// reused before its battle ends; only a champion enters the field again, under a new `Id` and `Life`.
class UnitObject : public Referable {
 public:
  struct Argument {
    velmor::TeamHandler& TeamHandler;
    // Absent for the team's own unit.
    const Unit* Row = nullptr;
    uint8_t Level = 1;
    float ModelOffsetY = 0;
  };

  UnitObject(const UnitObject&) = delete;
  UnitObject& operator=(const UnitObject&) = delete;
  virtual ~UnitObject();

  GameController& Battle() const { return _battle; }
  TeamHandler& Team() const { return _team; }

  int Id = 0;
  // Counts the spawns, so that work begun in one life can tell that it is over.
  int Life = 0;
  // Differs from `OriginalUnitId` while polymorphed.
  int TableId = 0;
  const int OriginalUnitId;
  const velmor::UnitObjectType UnitObjectType;
  const velmor::UnitRaceType UnitRaceType;
  const uint8_t CardLevel;
  const int TeamId;
  const velmor::TeamSide TeamSide;
  const Vec3 TeamForward;
  // On the local player's side.
  const bool IsAlly;
  const std::string LogTag;

  const float ModelOffsetY;
  float Scale = 1;
  float Radius = 0;
  float Height = 0;
  float Weight = 0;
  bool IsIgnoreWayColliderUnit = false;
  // What the bot takes the unit for. Filled only in battles played alone.
  UnitFunctionTypeFlag FunctionTypes{};
  UnitCounterTypeFlag CounterTypes{};

  Vec3 Position{};
  // Where the body points, and the direction it is turning to. Both are level and of length 1.
  Vec3 Facing{0, 0, 1};
  Vec3 EndFoward{0, 0, 1};

  BasicStateType State = BasicStateType::Despawned;
  int Hp = 0;
  // Only champions gather these. Both outlast a death.
  int Exp = 0;
  int Grade = 0;
  bool CanAttack = true;
  bool IsBattleFinish = false;
  // Only the team's own unit has one: the share by which its spells are stronger.
  float IncreaseSpellAbility = 0;

  UnitObject* CurrentTarget = nullptr;
  UnitObject* CurrentDefaultHitTarget = nullptr;

  // Never null: a unit without a skill file has an empty set.
  std::shared_ptr<const UnitSkillDescription> Skills;

  std::unique_ptr<velmor::StatusSystem> StatusSystem;
  std::unique_ptr<velmor::SkillSystem> SkillSystem;
  std::unique_ptr<velmor::BuffSystem> BuffSystem;
  std::unique_ptr<velmor::CrowdControlSystem> CrowdControlSystem;
  // The team's own unit has none.
  std::unique_ptr<velmor::MoveSystem> MoveSystem;

  UnitTargeting Targeting{*this};
  UnitDecider Decider{*this};
  UnitActions Actions{*this};
  ActiveSkillCharge Charge{*this};
  UnitHealth Health{*this};
  UnitConditions Conditions{*this};
  UnitLook Look{*this};

  // Life.
  virtual void OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree);
  void FixedStep();
  void OnDead(UnitObject* attacker, int attackSpellCardId, bool isDropExp, bool isDeathMotionSkip);
  // Plays a death that nobody caused, for the summoner of a side that has lost in another way.
  void StartDeadAnimation();
  void OnDespawn(bool despawnedBySkill, float gainedManaPercent);
  void OnBattleFinished();
  void Pause(float unitAniSpeed);
  void Resume();
  // Lets a summoner join the fight, opening with its spawn skill.
  void Activate();
  // Takes the measures and skills of another table row, or its own again.
  void InitUnit(int unitId);
  void InitCoolOnSpawn();

  // A gone unit changes state only when forced.
  void SetState(BasicStateType state, bool forceSet = false);
  void SetStateAndAnimation(BasicStateType state);
  bool IsDeadOrDespawned() const { return State >= BasicStateType::Dead; }
  bool IsDying() const { return _death.IsRunning(); }
  bool IsDespawned() const { return State == BasicStateType::Despawned; }

  // Only champions grow.
  virtual void AddExp(int /*exp*/, bool /*showExpText*/) {}
  virtual float GetGradeExpProgress() const { return 0; }

  // Place. Gone units and structures refuse to move.
  bool MoveTo(Vec3 destination);
  bool MoveTowards(Vec3 direction, float speed);
  // Puts the unit somewhere else at once, as a teleport does. A dash under way ends there.
  void Place(Vec3 position);
  // On the master: has every client put the unit where it stands now.
  void SyncUpdatePosition();
  void OnSyncUpdatePosition(Vec3 position);
  void LookAtDirection(Vec3 direction);
  void LookAtFowardSmoothly(Vec3 forward);
  // Where the unit will be when a command sent now runs.
  Vec3 PredictedPosition() const;
  // Towards the current target, or `Facing` without one.
  Vec3 Forward() const;
  // What attack objects hit, in world space.
  Capsule Collider() const;

  // Status.
  float GetStatusValue(StatusType type) const;
  virtual float CalculateStatusDataWithStatusFactors(float baseValue, std::span<const StatusData> factors) const;
  int ShieldHp() const;
  float MoveSpeed() const;
  float MoveSpeedMultiplier() const;
  float AttackSpeedMultiplier() const;
  float DefaultAttackCoolTime() const { return 1 / GetStatusValue(StatusType::AttackSpeed); }

  // What all its crowd controls add up to.
  const CrowdControlState& CcState() const;
  bool HasCc(CrowdControlType type) const;
  bool IsTargetable() const;
  bool IsHidden() const;
  bool IsTaunted() const;
  bool IsSelfMovable() const;

  virtual std::string_view GetAnimationName(BasicStateType state) const = 0;
  // What the kinds add to a change of hit points, and to a hit that hurt.
  virtual void OnHpChanged() {}
  virtual void OnHurt() {}

 protected:
  enum class DeathStyle { Slice, Sink };

  UnitObject(const Argument& argument, velmor::UnitObjectType type, DeathStyle deathStyle);

  virtual void OnFixedStep() = 0;
  // The unit has just died, and then has cast whatever it casts on dying.
  virtual void OnDeathBegan() {}
  virtual void OnDeathActionFinished() {}
  // It has left the field, by death or otherwise.
  virtual void OnDespawned() {}

  // Runs the crowd controls and then the buffs. False when that was the end of the unit.
  bool StepConditions();
  void UpdateFoward();
  // True five times a second, for work that need not run at every step.
  bool TakeSlowTick();
  bool IsSlowTickDueNow() const;

 private:
  void InitSystems(const Unit* row);
  void ResetState();
  void StartDeath(bool needWait);
  Task ProcessDead(bool needWait);
  Task ProcessSink();

  GameController& _battle;
  TeamHandler& _team;
  const DeathStyle _deathStyle;
  int _updateUnitInfoTickCount = 0;
  Task _death;
};

}  // namespace velmor
