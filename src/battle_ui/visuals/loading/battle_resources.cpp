/*
 * Turns units and spells into one merged list of resources with counts. Units and skills call each
 * other in turn: a unit adds its body and then the needs of its skills, and a skill that needs
 * another unit leads back to that unit, with the counts multiplied on the way. Everything passes
 * through one adding method that merges duplicates, the extras last.
 */
#include "battle_ui/visuals/loading/battle_resources.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "core/collections/algorithms.h"
#include "resources/constants.h"
#include "resources/skill_resources.h"

namespace velmor {
namespace {

namespace Asset = Constant::Asset;
using Category = ResourceCategoryType;

// The limit for an effect when counts are merged: 3 and then 4 of the same effect give 5, not 7.
// Other categories simply add up.
constexpr int kMostOfOneEffect = 5;

class ResourceList {
 public:
  // Grouped by category; both categories and names are in the order in which they first came.
  std::vector<ResourceInfo> Infos;

  void Add(const ResourceInfo& info) {
    auto place = Infos.end();
    for (auto listed = Infos.begin(); listed != Infos.end(); ++listed) {
      if (listed->CategoryType != info.CategoryType) continue;
      // Remembers the spot just after the last entry of this category. With a character and then
      // an effect listed, a second character goes in between them; a category not yet listed goes
      // to the end.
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
    // Holds only the units being expanded right now, so it breaks cycles without hiding repeats: a
    // unit reached through two separate skills is counted both times. The return above comes
    // before the push, which keeps push and pop in pairs.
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
        // If 2 of a unit are needed and its skill calls for 2 of another, that other unit is added
        // with a count of 4, and its own needs are multiplied by 4 in turn.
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
  std::vector<ResourceInfo> extras = GetExtraObjectResourceInfos(isReplay);
  // A battle also marks the chosen target and a champion's waiting and ready skill, after a summoning's burst.
  const auto burst = std::ranges::find(extras, std::string_view("summon_explosion"), &ResourceInfo::ResourceName);
  extras.insert(burst + 1, {{Category::Effect, Asset::SelectedTargetFocusEffect, 5},
                            {Category::Effect, Asset::ActiveSkillWaitEffect, 2},
                            {Category::Effect, Asset::ActiveSkillReadyEffect, 2}});
  return extras;
}

std::vector<ResourceInfo> GetBattleResourceInfos(std::span<const int> unitIds, std::span<const int> spellCardIds,
                                                 bool isReplay) {
  ResourceList list;
  for (const int id : unitIds) list.AddUnit(id, 1);
  for (const int id : spellCardIds) list.AddSkill(G::SkillDescriptionHelper().LoadSkillDescription(id).get(), 1);
  for (const ResourceInfo& extra : GetExtraResourceInfos(isReplay)) list.Add(extra);
  // The list is a member of a local object, so without the explicit move it would be copied.
  return std::move(list.Infos);
}

}  // namespace velmor
