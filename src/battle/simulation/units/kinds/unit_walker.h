#pragma once

#include "battle/simulation/units/unit_object.h"

namespace velmor {

// A unit that follows its lane, goes for whatever comes into sight and stops to fight once it is in range.
class UnitWalker : public UnitObject {
 public:
  std::string_view GetAnimationName(BasicStateType state) const override;

 protected:
  using UnitObject::UnitObject;

  void OnFixedStep() final;
  virtual void OnSlowTick() = 0;

 private:
  void StepWhileBusy(bool isMoving);
  void ChooseMovement();
};

// Comes in three sizes, which differ only in whom they give way to and what can target them.
class UnitMinion final : public UnitWalker {
 public:
  UnitMinion(const Argument& argument, velmor::UnitObjectType size) : UnitWalker(argument, size, DeathStyle::Sink) {}

 private:
  void OnSlowTick() override { Targeting.UpdateCurrentTarget(false); }
};

}  // namespace velmor
