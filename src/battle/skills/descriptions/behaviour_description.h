#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/skills/descriptions/presentation_descriptions.h"
#include "battle/skills/targeting/target_description.h"

namespace velmor {

// One thing that a skill does. This base says when, how often and to whom; the kinds in behaviour_descriptions.h say
// what. Descriptions never change once loaded, and every unit of every battle shares them.
struct BehaviourDescription {
  float DelaySeconds = 0;
  // Picks the targets afresh for each execution, in place of those it is handed.
  std::optional<velmor::TargetDescription> TargetDescription;
  TargetSideTypeFlag TargetSideFilter{};
  UnitObjectTypeFlag TargetUnitObjectTypeFilter{};
  int RepeatCount = 0;
  float RepeatIntervalSeconds = 0;
  EffectList EffectDescriptions;

  virtual ~BehaviourDescription() = default;
  static constexpr std::string_view kRecordNamespace = kSkillFileNamespace;
  VELMOR_POLYMORPHIC_RECORD(BehaviourDescription);
};

using BehaviourList = std::vector<std::shared_ptr<const BehaviourDescription>>;

// All its behaviours start together, in order, each with its own delay.
struct ActionDescription {
  BehaviourList BehaviourDescriptions;
  VELMOR_RECORD(ActionDescription);
};

}  // namespace velmor
