/*
 * Walks from a unit or a spell card through its skills to the templates that these need, loading
 * one at a time, and measures how long that takes. `PreloadUnitSkills` and `PreloadSkill` call
 * each other: a skill that needs a character leads on to that unit's own skills. The two log tasks
 * run this walk for the enabled rows of their table, write a line for each, and clear the
 * character cache at the end. The other public tasks start the same walk for one unit or one
 * skill.
 */
#include "resources/resource_load_test_helper.h"

#include "battle/skills/descriptions/skill_description_helper.h"
#include "core/collections/algorithms.h"
#include "core/log.h"
#include "core/logging/file_logger.h"
#include "core/records/enum_table.h"
#include "core/text/format.h"
#include "core/time/time_source.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "engine/scene/templates/template_library.h"
#include "resources/pre_loader.h"
#include "resources/settings/localization_manager.h"
#include "resources/skill_resources.h"

namespace velmor::ResourceLoadTestHelper {
namespace {

constexpr Logger kLog("ResourceLoadTestHelper");

enum class SkillKind { Spawn, Active, Passive, Default };
const std::vector<SkillKind> kEveryKind = {SkillKind::Spawn, SkillKind::Active, SkillKind::Passive, SkillKind::Default};

// A unit without a spawn or active skill gives an empty list, which costs its column next to
// nothing.
std::vector<std::shared_ptr<const SkillDescription>> SkillsOfKind(const UnitSkillDescription& skills, SkillKind kind) {
  std::vector<std::shared_ptr<const SkillDescription>> found;
  const auto addMap = [&found](const SkillMap& map) {
    for (const auto& [id, skill] : map) found.push_back(skill);
  };
  switch (kind) {
    case SkillKind::Spawn:
      if (skills.SpawnDesc) found.push_back(skills.SpawnDesc);
      break;
    case SkillKind::Active:
      if (skills.ActiveDesc) found.push_back(skills.ActiveDesc);
      break;
    case SkillKind::Passive:
      addMap(skills.PassiveDescMap);
      break;
    case SkillKind::Default:
      addMap(skills.DefaultDescMap);
      break;
  }
  return found;
}

Task PreloadUnitSkills(int unitId, std::vector<SkillKind> kinds, std::vector<int> walking);

// `walking` holds the units whose skills lead here, so that a unit that summons its own kind ends the walk.
Task PreloadSkill(std::shared_ptr<const SkillDescription> skill, std::vector<int> walking) {
  const auto needs = GetDependencyResourceInfos(skill.get());
  // No list means that the skill needs nothing, and the walk goes on with the next one.
  if (!needs) co_return;
  for (const ResourceInfo& need : *needs) {
    // The result is dropped on purpose, as being cached is all that counts here. A failed load
    // comes back as null instead of throwing, so the needs after it are still loaded.
    co_await G::PreLoader().LoadAsync<ObjectTemplate>(need.CategoryType, need.ResourceName);
    if (need.CategoryType == ResourceCategoryType::Character) {
      // A summoned unit is followed through every kind, even when the walk began with one. The
      // spawn figure of a unit that summons another therefore holds all of the other's skills.
      co_await PreloadUnitSkills(GetDependencyUnitId(need), kEveryKind, walking);
    }
  }
}

// `walking` is a copy for each branch, so it lists only the units above this one. If 1 summons 2
// and 2 summons 1, the third call finds 1 in {1, 2} and ends. If two skills of 1 both summon 2,
// then 2 is walked twice, the second time mostly from the cache.
Task PreloadUnitSkills(int unitId, std::vector<SkillKind> kinds, std::vector<int> walking) {
  if (ContainsItem(walking, unitId)) co_return;
  const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitId);
  if (!skills) co_return;
  walking.push_back(unitId);
  for (const SkillKind kind : kinds) {
    for (const auto& skill : SkillsOfKind(*skills, kind)) co_await PreloadSkill(skill, walking);
  }
}

double Now() { return G::TimeSource().RealTime(); }
// The difference is taken in double and narrowed afterwards, so a large clock reading does not
// cost the small figures their digits.
float SecondsSince(double start) { return static_cast<float>(Now() - start); }

FileLogger OpenLog(const std::filesystem::path& folder, std::string_view kind, std::string_view firstLine) {
  G::Localization().SetLanguage(LanguageCode::English, true);
  FileLogger log(folder, Format("{0}_{1:yyyyMMdd_HHmmss}.csv", kind, G::TimeSource().LocalNow()));
  log.WriteLine(firstLine);
  return log;
}

// What the figures loaded stays only as long as something else needs it.
void LetGoOfTheBodies() {
  // Only characters go from the pre-loader; effects and other categories stay cached after a run.
  G::PreLoader().ClearCache(ResourceCategoryType::Character);
  G::Templates().Forget();
}

}  // namespace

Task ProcessLogLoadUnitTime(std::filesystem::path folder) {
  const FileLogger log = OpenLog(folder, "LoadUnitLog", "Type,ID,Name,Model,Spawn,Active,Passive,Default,Total");
  std::vector<const Unit*> units = Unit::Table().Where(&Unit::IsEnable);
  // Groups the units by type and keeps the table's order within a type. The order matters to the
  // figures, as the first unit to need a shared resource bears its cost.
  std::ranges::stable_sort(units, {}, &Unit::UnitObjectType);
  for (const Unit* unit : units) {
    const int id = unit->Id;
    const std::string type = EnumName(unit->UnitObjectType);
    const std::string name = unit->Name;

    double start = Now();
    G::PreLoader().Load<ObjectTemplate>(ResourceCategoryType::Character, std::to_string(id));
    // The wait for the next frame falls inside the body's figure, so even a body that was cached
    // shows up to a frame.
    co_await NextFrame{};
    std::array<float, 5> seconds{SecondsSince(start)};
    size_t column = 0;
    // The order must match the columns named in the log's first line: `seconds[0]` is the body,
    // and the tasks fill 1 to 4 as spawn, active, passive and default.
    for (const auto process : {ProcessPreloadUnitSpawnSkillResources, ProcessPreloadUnitActiveSkillResources,
                               ProcessPreloadUnitPassiveSkillResources, ProcessPreloadUnitDefaultSkillResources}) {
      start = Now();
      co_await process(id);
      seconds[++column] = SecondsSince(start);
    }
    const float total = seconds[0] + seconds[1] + seconds[2] + seconds[3] + seconds[4];
    log.WriteLine(Format("{0},{1},{2},{3:#.000},{4:#.000},{5:#.000},{6:#.000},{7:#.000},{8:#.000}", type, id, name,
                         seconds[0], seconds[1], seconds[2], seconds[3], seconds[4], total));
  }
  kLog.Info("Log unit load time completed");
  LetGoOfTheBodies();
}

Task ProcessLogLoadSpellTime(std::filesystem::path folder) {
  const FileLogger log = OpenLog(folder, "LoadSpellLog", "ID,Name,Effect");
  for (const SpellCard* card : SpellCard::Table().Where(&SpellCard::IsEnable)) {
    const int id = card->Id;
    const std::string name = card->Name;
    const double start = Now();
    // The card's id serves as the skill's id. Reading the description happens after the clock
    // started, so it is part of the figure.
    co_await PreloadSkill(G::SkillDescriptionHelper().LoadSkillDescription(id), {});
    log.WriteLine(Format("{0},{1},{2:#.000}", id, name, SecondsSince(start)));
  }
  kLog.Info("Log spell load time completed");
  LetGoOfTheBodies();
}

// These functions are no coroutines themselves. The walk takes its arguments by value into its own
// frame, so nothing here has to outlive the return.
Task ProcessPreloadUnitDependencyResources(int unitId) { return PreloadUnitSkills(unitId, kEveryKind, {}); }
Task ProcessPreloadUnitSpawnSkillResources(int unitId) { return PreloadUnitSkills(unitId, {SkillKind::Spawn}, {}); }
Task ProcessPreloadUnitActiveSkillResources(int unitId) { return PreloadUnitSkills(unitId, {SkillKind::Active}, {}); }
Task ProcessPreloadUnitPassiveSkillResources(int unitId) { return PreloadUnitSkills(unitId, {SkillKind::Passive}, {}); }
Task ProcessPreloadUnitDefaultSkillResources(int unitId) { return PreloadUnitSkills(unitId, {SkillKind::Default}, {}); }
Task PreloadDependencyResources(std::shared_ptr<const SkillDescription> skillDescription) {
  return PreloadSkill(std::move(skillDescription), {});
}

Task ProcessExtraObjectResources() {
  for (const ResourceInfo& extra : GetExtraObjectResourceInfos()) {
    co_await G::PreLoader().LoadAsync<ObjectTemplate>(extra.CategoryType, extra.ResourceName);
  }
}

}  // namespace velmor::ResourceLoadTestHelper
