#include "resources/skill_resources.h"

#include "battle/skills/descriptions/attack_object_description.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/skill_effects.h"
#include "core/log.h"
#include "core/text/strings.h"

namespace velmor {
namespace {

constexpr Logger kLog("SkillResources");

void AddEffect(std::vector<ResourceInfo>& infos, const std::string& path, bool useTeamColor) {
  if (path.empty()) return;
  infos.push_back({ResourceCategoryType::Effect, path, 1});
  if (useTeamColor) infos.push_back({ResourceCategoryType::Effect, GetEnemyEffectPath(path), 1});
}

void AddBehaviour(std::vector<ResourceInfo>& infos, const BehaviourDescription& behaviour) {
  if (const auto* spawn = dynamic_cast<const BehaviourDescSpawnUnits*>(&behaviour)) {
    infos.push_back({ResourceCategoryType::Character, std::to_string(spawn->UnitId), spawn->UnitCount});
  }
  for (const auto& effect : behaviour.EffectDescriptions) {
    if (effect) AddEffect(infos, effect->Path, effect->UseTeamColor);
  }
  if (const auto* launch = dynamic_cast<const BehaviourDescSpawnAttackObject*>(&behaviour)) {
    const AttackObjectDescription& object = launch->AttackObjectDesc;
    AddEffect(infos, object.EffectPathOnSpawn, object.EffectPathOnSpawnUseTeamColor);
    AddEffect(infos, object.EffectPathOnDespawn, object.EffectPathOnDespawnUseTeamColor);
    AddEffect(infos, launch->HitDesc.HitEffectPath, false);
  }
}

}  // namespace

std::optional<std::vector<ResourceInfo>> GetDependencyResourceInfos(const SkillDescription* skillDescription) {
  if (!skillDescription) return std::nullopt;
  if (!skillDescription->ActionDescription) {
    kLog.GameErrorFormat("GetDependencyResourceInfos", "skillDescription.ActionDescription is null.",
                         "skillDescriptionName={0}", skillDescription->Name);
    return std::nullopt;
  }
  std::vector<ResourceInfo> infos;
  VisitBehaviours(skillDescription->Behaviours(), true,
                  [&](const BehaviourDescription& behaviour) { AddBehaviour(infos, behaviour); });
  return infos;
}

int GetDependencyUnitId(const ResourceInfo& info) {
  const std::optional<int> id = ParseNumber<int>(info.ResourceName);
  if (info.CategoryType != ResourceCategoryType::Character || !id) {
    throw std::invalid_argument("Not a unit: " + info.ResourceName);
  }
  return *id;
}

}  // namespace velmor
