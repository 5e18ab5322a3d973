#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/skills/descriptions/behaviour_description.h"
#include "battle/skills/status/shader_type.h"
#include "battle/skills/status/status_data.h"

namespace velmor {

// A timed state that stacks by name. It can change statuses, hold an amount that gets used up, act at intervals and act
// on default attacks. Every list of factors is taken from the caster's statuses at the moment of casting.
struct BehaviourDescBuff : BehaviourDescription {
  std::string Name;
  // Survives a cleanse.
  bool IsNotRemovable = false;
  float DurationSeconds = 0;
  BuffCategory Category = BuffCategory::Normal;

  // Shield hit points, or charges.
  std::vector<StatusData> AmountStatusFactors;
  int Amount = 0;

  int MaximumStackCount = 0;
  BuffStackDownType StackDownType{};
  // With `PerTick`, the time between two lost stacks once the duration is over.
  float StackDownTickSeconds = 0;

  std::vector<StatusData> StatusChangeFactors;
  std::vector<StatusData> StatusChangeDatas;

  // The bearer performs this on itself, at once and then at every tick. Only with a list of factors, even an empty one,
  // do the stacks multiply its damage and healing.
  float ActionTickSeconds = 0;
  std::optional<std::vector<StatusData>> ActionStatusFactors;
  std::optional<velmor::ActionDescription> ActionDescription;

  // The bearer performs this on whom it attacks, or on its attacker.
  bool IsOnReceiveDefaultAttack = false;
  std::optional<std::vector<StatusData>> ActionStatusFactorsOnDefaultAttack;
  std::optional<velmor::ActionDescription> ActionDescriptionOnDefaultAttack;

  // Added to the size of the model.
  float ChangeModelScale = 0;
  std::optional<FloatingTextDescription> FloatingTextDesc;
  ShaderTypeFlagForBuffSystem ShaderType{};
  VELMOR_RECORD(BehaviourDescBuff, BehaviourDescription);
};

// Its status changes are subtracted, and it holds no amount.
struct BehaviourDescDebuff : BehaviourDescBuff {
  VELMOR_RECORD(BehaviourDescDebuff, BehaviourDescBuff);
};

}  // namespace velmor
