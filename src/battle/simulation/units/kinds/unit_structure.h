#pragma once

#include "battle/simulation/map/environment_object.h"
#include "battle/simulation/units/unit_object.h"

namespace velmor {

// A unit that stands where it was put and shoots at what comes near. It cannot be moved, thrown or stunned.
class UnitStructure : public UnitObject {
 public:
  // The ground it takes up, on the field from its spawn until it leaves.
  EnvironmentObject Footprint{.Type = EnvironmentObject::Kind::Building};

  void OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) override;
  std::string_view GetAnimationName(BasicStateType state) const override;

 protected:
  using UnitObject::UnitObject;

  void OnDeathBegan() override { Footprint.Enable = false; }
  void OnDespawned() override;

  // It may attack, its crowd control lets it, and it stands idle.
  bool IsFreeToAct() const;
  // Looks for a target on the slow tick and, on the master, begins a passive or a default action. True when one began.
  bool TryAct();
  // The step of the kinds that turn towards their target. One free to act that began nothing, with its target out of
  // reach, faces the front again; one that may not attack yet, or is held by crowd control, keeps its facing, so that
  // a turn it was given runs to its end.
  void TurnAndShoot();
};

// Its death loses the battle. It sits out the fight until it is hit or one of its towers falls.
class UnitSummoner final : public UnitStructure {
 public:
  explicit UnitSummoner(const Argument& argument);

  std::string_view GetAnimationName(BasicStateType state) const override;
  void OnHpChanged() override;
  void OnHurt() override;

 private:
  void OnFixedStep() override;
  void OnDeathBegan() override;
};

class UnitGuardTower final : public UnitStructure {
 public:
  explicit UnitGuardTower(const Argument& argument)
      : UnitStructure(argument, UnitObjectType::GuardTower, DeathStyle::Slice) {}

  void OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) override;
  void OnHurt() override;
  // A tower's models are listed so that the one for phase n has index n.
  void ShowPhaseModel(int phaseLevel);

 private:
  void OnFixedStep() override { TurnAndShoot(); }
  void OnDeathBegan() override;
  void SetFoundationAnimation(BasicStateType state);
};

// Put down by a spell. It never turns.
class UnitBuilding final : public UnitStructure {
 public:
  explicit UnitBuilding(const Argument& argument)
      : UnitStructure(argument, UnitObjectType::Building, DeathStyle::Sink) {}

 private:
  void OnFixedStep() override;
};

}  // namespace velmor
