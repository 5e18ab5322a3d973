#include "battle_ui/visuals/loading/battle_resources.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "core/collections/algorithms.h"
#include "resources/constants.h"
#include "resources/skill_resources.h"

namespace velmor {
namespace {

namespace Asset = Constant::Asset;
using Category = ResourceCategoryType;

constexpr int kMostOfOneEffect = 5;

class ResourceList {
 public:
  // Grouped by category; both categories and names are in the order in which they first came.
  std::vector<ResourceInfo> Infos;

  void Add(const ResourceInfo& info) {
    auto place = Infos.end();
    for (auto listed = Infos.begin(); listed != Infos.end(); ++listed) {
      if (listed->CategoryType != info.CategoryType) continue;
      place = std::next(listed);
      if (listed->ResourceName != info.ResourceName) continue;
      listed->Count += info.Count;
      if (info.CategoryType == Category::Effect) listed->Count = std::min(listed->Count, kMostOfOneEffect);
      return;
    }
    Infos.insert(place, info);
  }

  void AddUnit(int unitId, int count) {
    // A unit may spawn its own kind.
    if (ContainsItem(_unitPath, unitId)) return;
    Add({Category::Character, std::to_string(unitId), count});
    const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitId);
    if (!skills) return;
    _unitPath.push_back(unitId);
    AddSkill(skills->SpawnDesc.get(), count);
    AddSkill(skills->ActiveDesc.get(), count);
    for (const auto& [id, skill] : skills->PassiveDescMap) AddSkill(skill.get(), count);
    for (const auto& [id, skill] : skills->DefaultDescMap) AddSkill(skill.get(), count);
    _unitPath.pop_back();
  }

  void AddSkill(const SkillDescription* skill, int count) {
    const auto needs = GetDependencyResourceInfos(skill);
    if (!needs) return;
    for (const ResourceInfo& need : *needs) {
      if (need.CategoryType == Category::Character) {
        AddUnit(GetDependencyUnitId(need), count * need.Count);
      } else {
        Add({need.CategoryType, need.ResourceName, count * need.Count});
      }
    }
  }

 private:
  std::vector<int> _unitPath;
};

}  // namespace

std::vector<ResourceInfo> GetExtraResourceInfos(bool isReplay) {
  std::vector<ResourceInfo> extras = {
      {Category::AttackObject, Asset::Name::AttackSphere, 5},
      {Category::AttackObject, Asset::Name::AttackBox, 15},
      {Category::BillboardText, Asset::Name::BillboardText, 2},
      {Category::BillboardText, Asset::Name::FloatingText, 30},
      {Category::BillboardText, Asset::Name::CriticalHitFloatingText, 10},
      {Category::Effect, Asset::GetShadowName(true), 10},
      {Category::Effect, Asset::GetShadowName(false), 10},
      {Category::Effect, "summon_explosion", 1},
      {Category::Effect, Asset::SelectedTargetFocusEffect, 5},
      {Category::Effect, Asset::ActiveSkillWaitEffect, 2},
      {Category::Effect, Asset::ActiveSkillReadyEffect, 2},
      {Category::Effect, Asset::GetIndicatorName(true), 3},
      {Category::Effect, Asset::GetIndicatorName(false), 3},
      {Category::Effect, Asset::GetHonorBuildingIndicatorName(true), 1},
      {Category::Effect, Asset::GetHonorBuildingIndicatorName(false), 1},
  };
  using enum UnitObjectType;
  constexpr std::pair<UnitObjectType, int> kBars[] = {{Champion, 3},     {Summoner, 1},     {GuardTower, 2},
                                                      {MinionSmall, 12}, {MinionMedium, 1}, {MinionLarge, 1}};
  for (const auto& [type, count] : kBars) {
    for (const bool isAlly : {true, false}) {
      extras.push_back({Category::MiniStatusUi, Asset::GetMiniStatusUiName(type, isAlly, isReplay), count});
    }
  }
  return extras;
}

std::vector<ResourceInfo> GetBattleResourceInfos(std::span<const int> unitIds, std::span<const int> spellCardIds,
                                                 bool isReplay) {
  ResourceList list;
  for (const int id : unitIds) list.AddUnit(id, 1);
  for (const int id : spellCardIds) list.AddSkill(G::SkillDescriptionHelper().LoadSkillDescription(id).get(), 1);
  for (const ResourceInfo& extra : GetExtraResourceInfos(isReplay)) list.Add(extra);
  return std::move(list.Infos);
}

}  // namespace velmor
