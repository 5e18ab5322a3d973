#pragma once

#include "battle/simulation/units/kinds/unit_walker.h"

namespace velmor {

// The unit of a champion card, made once per battle and spawned again after every death. It gathers experience all the
// time, even off the field, and each grade makes it stronger.
class UnitChampion final : public UnitWalker {
 public:
  explicit UnitChampion(const Argument& argument) : UnitWalker(argument, UnitObjectType::Champion, DeathStyle::Slice) {}

  // Its spawn has been decided and has not happened yet.
  bool IsChampionPreparingBattle = false;

  void OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) override;
  void AddExpPerSec();
  void AddExp(int exp, bool showExpText) override;
  float GetGradeExpProgress() const override;
  // One grade up, keeping the progress made within the grade.
  void SkipGrade();

 private:
  void OnSlowTick() override { Charge.UpdateActiveSkillEffect(); }
  void OnDeathBegan() override;
  void OnDeathActionFinished() override { Charge.Rest(); }
  void UpdateGrade(int newGrade);
};

}  // namespace velmor
