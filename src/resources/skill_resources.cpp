/*
 * Lists the resources that a skill or a battle needs, each with a category, a name and a count.
 * For a skill, the behaviours of its action are walked in order and their entries appended to one
 * list; the pooled objects come from fixed tables instead. A unit's id travels as text in
 * `ResourceName` and is parsed back when the caller wants the unit.
 */
#include "resources/skill_resources.h"

#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/skill_effects.h"
#include "core/log.h"
#include "core/text/strings.h"
#include "resources/constants.h"

namespace velmor {
namespace {

constexpr Logger kLog("SkillResources");

// Equal entries are not merged. Two behaviours that summon 3 and 2 of unit 7 give `7` with 3 and
// `7` with 2, so a caller that needs a total has to add them up.
void AddBehaviour(std::vector<ResourceInfo>& infos, const BehaviourDescription& behaviour) {
  if (const auto* spawn = dynamic_cast<const BehaviourDescSpawnUnits*>(&behaviour)) {
    infos.push_back({ResourceCategoryType::Character, std::to_string(spawn->UnitId), spawn->UnitCount});
  }
  // This runs for a summoning behaviour as well, so its effects follow its `Character` entry.
  for (const auto& effect : behaviour.EffectDescriptions) {
    if (!effect) continue;
    infos.push_back({ResourceCategoryType::Effect, effect->Path, 1});
    if (effect->UseTeamColor) infos.push_back({ResourceCategoryType::Effect, GetEnemyEffectPath(effect->Path), 1});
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
  for (const auto& behaviour : skillDescription->Behaviours()) {
    // Null behaviours are skipped. An action with none left gives an empty list, which is not the
    // same as no list.
    if (behaviour) AddBehaviour(infos, *behaviour);
  }
  return infos;
}

int GetDependencyUnitId(const ResourceInfo& info) {
  // The name is parsed before the category is checked, but either failure ends in the same
  // exception.
  const std::optional<int> id = ParseNumber<int>(info.ResourceName);
  if (info.CategoryType != ResourceCategoryType::Character || !id) {
    throw std::invalid_argument("Not a unit: " + info.ResourceName);
  }
  return *id;
}

std::vector<ResourceInfo> GetExtraObjectResourceInfos(bool isReplay) {
  namespace Asset = Constant::Asset;
  using Category = ResourceCategoryType;
  std::vector<ResourceInfo> extras = {
      {Category::AttackObject, Asset::Name::AttackSphere, 5},
      {Category::AttackObject, Asset::Name::AttackBox, 15},
      {Category::BillboardText, Asset::Name::BillboardText, 2},
      {Category::BillboardText, Asset::Name::FloatingText, 30},
      {Category::BillboardText, Asset::Name::CriticalHitFloatingText, 10},
      {Category::Effect, Asset::GetShadowName(true), 10},
      {Category::Effect, Asset::GetShadowName(false), 10},
      {Category::Effect, "summon_explosion", 1},
      {Category::Effect, Asset::GetIndicatorName(true), 3},
      {Category::Effect, Asset::GetIndicatorName(false), 3},
      {Category::Effect, Asset::GetHonorBuildingIndicatorName(true), 1},
      {Category::Effect, Asset::GetHonorBuildingIndicatorName(false), 1},
  };
  using enum UnitObjectType;
  constexpr std::pair<UnitObjectType, int> kBars[] = {{Champion, 3},     {Summoner, 1},     {GuardTower, 2},
                                                      {MinionSmall, 12}, {MinionMedium, 1}, {MinionLarge, 1}};
  // Counts are for each side: `GuardTower` with 2 gives an entry of 2 for the ally and another of
  // 2 for the enemy. The six kinds add 12 entries; `isReplay` changes only the names.
  for (const auto& [type, count] : kBars) {
    for (const bool isAlly : {true, false}) {
      extras.push_back({Category::MiniStatusUi, Asset::GetMiniStatusUiName(type, isAlly, isReplay), count});
    }
  }
  return extras;
}

}  // namespace velmor
