#pragma once

#include "battle/simulation/units/unit_types.h"
#include "core/ref.h"
#include "core/tasks/task.h"

namespace velmor {

class ActiveTicker;

// The charge of a champion's active skill, which is that skill's cool time seen from the other end. It begins with the
// grade that unlocks the skill, rests while the champion is dead, and announces itself shortly before it is full.
class ActiveSkillCharge : public Referable {
 public:
  explicit ActiveSkillCharge(UnitObject& unit) : _unit(unit) {}

  bool IsActiveSkillAvailableGrade() const;
  // The unit has an active skill and the grade for it.
  bool IsUnlocked() const;
  // Fully charged.
  bool IsActiveSkillAvailable() const;
  // Fully charged, and nothing keeps the unit from using it.
  bool IsActiveSkillActivated() const;
  // From 0 to 1.
  float Progress() const;
  float DurationTime() const;

  // Moves the charge by a share of the whole; 1 fills it.
  void UpdateActiveCoolTimeProgress(float diffPercent, bool showFloatText);

  void OnSpawn();
  void OnGradeUp();
  void Rest();
  void UpdateActiveSkillEffect();
  void HideActiveSkillActiveEffect();
  void HideActiveSkillWarmUpEffect();

 private:
  const std::string& SkillName() const;
  // Null until the skill is unlocked and has begun to charge.
  const ActiveTicker* Ticker() const;
  void StartActiveSkillCoolTime();
  Task ProcessWarmUp();

  UnitObject& _unit;
  bool _isStarted = false;
  Task _warmUp;
};

}  // namespace velmor
