#pragma once

#include <array>
#include <memory>
#include <span>

#include "battle/simulation/movement/move_state_type.h"
#include "battle/simulation/units/unit_types.h"
#include "battle/skills/status/crowd_control_state.h"
#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/enums/battle.h"
#include "data/enums/units.h"

namespace velmor {

struct BehaviourDescBuff;
struct BehaviourDescCrowdControl;
struct BehaviourDescription;
struct CrowdControlDescription;
struct SkillArgument;
struct StatusData;

// The way in for buffs, debuffs and crowd control, and what the unit does when its systems report one: it drops its
// action, flees, flies, sleeps or changes shape. The systems keep the entries and their durations; remove and look up
// entries there.
class UnitConditions : public Referable {
 public:
  explicit UnitConditions(UnitObject& unit) : _unit(unit) {}

  // Added to 1, it scales the move speed while a fear, a charge, a retreat or a confusion steers the unit.
  float CcMoveSpeedFactor = 0;
  float RetreatEndPositionX = 0;

  void AddBuff(const std::shared_ptr<const BehaviourDescBuff>& buff, UnitObject& actor, SkillActionType,
               int spellCardId);
  void AddDebuff(const std::shared_ptr<const BehaviourDescBuff>& debuff, UnitObject& actor, SkillActionType,
                 int spellCardId);
  void AddCrowdControl(const BehaviourDescCrowdControl& behaviour, const SkillArgument& argument);
  void RemoveAdvantages();
  void RemoveDisdvantages();

  // Replaces a buff of the same name.
  void AddTutorialBuff(const std::shared_ptr<const BehaviourDescBuff>& buff);
  // Keeps the unit from dying, without showing it.
  void AddImmortalCcOnTrainingMode(float seconds);

  void HealInSleep();
  // Ends a polymorph at once and without its parting behaviours.
  void RestoreOwnForm();

  // Reports from the unit's systems.
  void OnBuffAdded(const BehaviourDescBuff& buff, std::span<const StatusData> statusDatas);
  void OnBuffRemoved(const BehaviourDescBuff& buff);
  void OnDebuffAdded(const BehaviourDescBuff& debuff, std::span<const StatusData> statusDatas);
  void OnDebuffRemoved(const BehaviourDescBuff& debuff);
  void OnStatusChanged(StatusType type);
  void SetModelScaleOnAddBuff(float scale);
  void SetModelScaleOnRemoveBuff(float scale) { SetModelScaleOnAddBuff(-scale); }
  void OnCrowdControlAdded(const CrowdControlDescription& crowdControl, const SkillArgument& argument,
                           CrowdControlState::Animation prevAnimationType);
  void OnCrowdControlUpdated();
  void OnCrowdControlRemoved(const CrowdControlDescription& crowdControl);
  void OnMoveStateChanged(MoveStateType oldStateType);

 private:
  void ReactTo(const CrowdControlDescription& crowdControl, const SkillArgument& argument, bool takesOver);
  void Steer(MoveStateType state);
  void ResumeSteering();
  void KnockBack(const CrowdControlDescription& crowdControl, const SkillArgument& argument);
  void AddStunCrowdControlState(const SkillArgument& argument, float durationSeconds);
  void TakeForm(int unitId, int modelIndex);
  Task ProcessEndPolymorph(std::vector<std::shared_ptr<const BehaviourDescription>> partingBehaviours);

  UnitObject& _unit;
  // The factor of the latest crowd control of each steering kind, from `Fear` to `Confused`.
  std::array<float, 4> _steeringFactors{};
  int _sleepCcTickCount = 0;
  float _modelScale = 1;
  Task _polymorphEnd;
};

}  // namespace velmor
