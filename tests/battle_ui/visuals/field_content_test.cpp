// Everything that the tables and the skill files ask to have shown exists. With screenshots on, these are also the
// contact sheets of the bodies and the effects.
#include <gmock/gmock.h>

#include <set>

#include "battle/skills/descriptions/attack_object_description.h"
#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/skill_effects.h"
#include "battle_ui/visuals/effects/effect_manager.h"
#include "battle_ui/visuals/loading/battle_resources.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "resources/constants.h"
#include "resources/pools/pool_mananger.h"
#include "support/battle_ui/shown_field.h"

namespace velmor {
namespace {

using FieldContentTest = ShownFieldTest;

// Works for any row type that has a static Table and an Id, and keeps the order of the table.
template <class Row>
std::vector<int> AllIds() {
  std::vector<int> ids;
  for (const Row& row : Row::Table()) ids.push_back(row.Id);
  return ids;
}

// Gathers the spawn and active skills and then everything in the default and passive maps.
std::vector<std::shared_ptr<const SkillDescription>> SkillsOf(int unitId) {
  const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitId);
  std::vector all = {skills->SpawnDesc, skills->ActiveDesc};
  for (const SkillMap* map : {&skills->DefaultDescMap, &skills->PassiveDescMap}) {
    for (const auto& [id, skill] : *map) all.push_back(skill);
  }
  // A unit may lack a spawn or an active skill. The empty entries are dropped here because callers
  // use each skill without a check.
  std::erase(all, nullptr);
  return all;
}

// Starts from the clips that the unit's type calls for and adds those named by the animation
// behaviours of its skills. Being a set, it asks for a clip shared by several skills only once.
std::set<std::string> ClipsNeededBy(const Unit& unit) {
  std::set<std::string> clips = {"wait", "death"};
  if (unit.UnitObjectType == UnitObjectType::Summoner) clips.insert("attackready");
  if (IsMovable(unit.UnitObjectType)) clips.insert({"attackready", "walk", "stun", "knockdown"});
  for (const auto& skill : SkillsOf(unit.Id)) {
    VisitBehaviours(skill->Behaviours(), true, [&](const BehaviourDescription& behaviour) {
      const auto* animation = dynamic_cast<const BehaviourDescAnimation*>(&behaviour);
      if (animation && animation->AnimationDescription) clips.insert(animation->AnimationDescription->Name);
    });
  }
  return clips;
}

// Takes the bodies straight from the pool, without units in the battle, checks each against its
// table row and lines them up for one picture.
TEST_F(FieldContentTest, EveryUnitHasItsFormsClipsAndBars) {
  Show(IdleBattle());
  // The camera has to finish its opening before it can be moved and zoomed for the picture at the
  // end.
  Wait(4);
  int place = 0;
  for (const Unit& unit : Unit::Table()) {
    SCOPED_TRACE(unit.Name);
    const PooledRef spawned = G::PoolMananger().Spawn({ResourceCategoryType::Character, std::to_string(unit.Id)});
    const auto& forms = spawned->Require<UnitBody>().ModelInfos;
    const bool isTower = unit.UnitObjectType == UnitObjectType::GuardTower;
    if (IsMinion(unit.UnitObjectType)) EXPECT_EQ(forms.size(), 2) << "The second is its form under a hex.";
    for (int i = 0; i < (isTower ? 4 : 1); ++i) {
      // The tower's forms follow the enum from its third value on, so form 0 is compared with
      // index 2 and form 3 with index 5. Changing the order of the enum or of the forms breaks
      // this match.
      const ModelType expected = isTower ? EnumValues<ModelType>().at(2 + i) : ModelType::Normal;
      EXPECT_EQ(forms.at(i)->ModelType, expected);
      // The foundation is not animated, so it is skipped before its clips are looked up.
      if (expected == ModelType::FoundationOfTower) continue;
      for (const std::string& clip : ClipsNeededBy(unit)) EXPECT_TRUE(forms[i]->Animation->GetClip(clip)) << clip;
    }
    // Both sides' bars are checked in both directions: a champion's bar must have the champion
    // component, and no other bar may have it. The same goes for minions.
    for (const bool isAlly : {true, false}) {
      const std::string bar = Constant::Asset::GetMiniStatusUiName(unit.UnitObjectType, isAlly, true);
      const PooledRef shown = G::PoolMananger().Spawn({ResourceCategoryType::MiniStatusUi, bar}, nullptr, false);
      EXPECT_EQ(shown->GetComponent<MiniStatusUiChampion>() != nullptr, IsChampion(unit.UnitObjectType));
      EXPECT_EQ(shown->GetComponent<MiniStatusUiMinion>() != nullptr, IsMinion(unit.UnitObjectType));
    }
    if (isTower) forms.back()->SetActive(true);
    const int row = place / 8;
    // Eight bodies a row, 3.2 apart, so x runs from -11.2 to 11.2. The first row stands at z = 7.5
    // and the second at 7.5 - 5.5 - 4.5 = -2.5, which leaves a wider gap between these two than
    // between later rows.
    spawned->SetPosition(Vec3(place % 8 * 3.2 - 11.2, 0, 7.5 - row * 5.5 - (row == 0 ? 0 : 4.5)));
    spawned->SetEulerAngles({0, 125, 0});
    ++place;
  }
  FieldCamera().MoveBy({4, 0, 3});
  FieldCamera().Preset()->SetFieldOfView(19);
  Wait(0.5f);
  Screenshot("field_bodies");
}

// What shots and the behaviours within others show, which a battle does not preload but loads when first shown.
void AddEffectsWithin(const SkillDescription& skill, std::set<std::string>& effects) {
  // Skips empty paths. An effect in team colours needs its enemy variant too, so "ring_Ally" also
  // asks for "ring_Enemy".
  const auto add = [&](const std::string& path, bool useTeamColor) {
    if (path.empty()) return;
    effects.insert(path);
    if (useTeamColor) effects.insert(GetEnemyEffectPath(path));
  };
  VisitBehaviours(skill.Behaviours(), true, [&](const BehaviourDescription& behaviour) {
    for (const auto& effect : behaviour.EffectDescriptions) {
      if (effect) add(effect->Path, effect->UseTeamColor);
    }
    // A shot names its effects in fields of its own and not among the behaviour's effect
    // descriptions, so they have to be collected separately.
    if (const auto* launch = dynamic_cast<const BehaviourDescSpawnAttackObject*>(&behaviour)) {
      const AttackObjectDescription& shot = launch->AttackObjectDesc;
      add(shot.EffectPathOnSpawn, shot.EffectPathOnSpawnUseTeamColor);
      add(shot.EffectPathOnDespawn, shot.EffectPathOnDespawnUseTeamColor);
      add(launch->HitDesc.HitEffectPath, false);
    }
  });
}

// Collects effect names from three sources, the list written here, the preload list of all units
// and spells, and the skills themselves, and then spawns each name once.
TEST_F(FieldContentTest, EveryEffectOfABattleExists) {
  std::set<std::string> effects = {"summon01",   "summon02",    "hero_levelup",          "death_effect",
                                   "life_drain", "Debuff_Stun", "ui_skill_single_enemy", "tutorial_target_focus"};
  for (const ResourceInfo& info : GetBattleResourceInfos(AllIds<Unit>(), AllIds<SpellCard>())) {
    // The preload list holds more than effects, so everything on it must spawn, and only the
    // effects join the set.
    EXPECT_TRUE(G::PoolMananger().TrySpawn({info.CategoryType, info.ResourceName}, nullptr, false));
    if (info.CategoryType == ResourceCategoryType::Effect) effects.insert(info.ResourceName);
  }
  for (const int id : AllIds<Unit>()) {
    for (const auto& skill : SkillsOf(id)) AddEffectsWithin(*skill, effects);
  }
  for (const int id : AllIds<SpellCard>())
    AddEffectsWithin(*G::SkillDescriptionHelper().LoadSkillDescription(id), effects);
  for (const std::string& effect : effects) {
    EXPECT_TRUE(G::PoolMananger().TrySpawn({ResourceCategoryType::Effect, effect}, nullptr, false)) << effect;
  }
  // A collection that found too little would pass the loop above unnoticed. These names have to
  // turn up through the tables and skills, since the starting list does not have them.
  EXPECT_THAT(effects, testing::IsSupersetOf({"shot_arrow", "hit_magic", "burst_frost", "aura_vines"}));

  Show(IdleBattle());
  Wait(4);
  FieldCamera().MoveBy({4, 0, 1});
  int place = 0;
  for (const std::string& name : effects) {
    const int row = place / 8;
    // Eight effects a row, 4.4 apart, with x from -15.4 to 15.4, and each further row 4.8 nearer
    // to the viewer's side.
    const PooledRef effect = EffectManager::SpawnEffect(name, Vec3(place % 8 * 4.4 - 15.4, 0, 9 - row * 4.8));
    ASSERT_TRUE(effect) << name;
    if (name.starts_with("burst_") || name.starts_with("area_")) effect->SetLocalScale(2);
    ++place;
  }
  // Effects change quickly, so the sheet is taken twice, about 0.22 and 0.44 seconds after they
  // were spawned.
  for (const char* moment : {"early", "late"}) {
    Wait(0.22f);
    Screenshot(std::string("field_effects_") + moment);
  }
}

// Shows a new battle for every map, with one picture during the camera's opening and one after it.
TEST_F(FieldContentTest, EveryMapHasItsSceneryAndEveryTextItsFont) {
  for (const auto& [name, map] : Content().Maps) {
    Show(IdleBattle(name));
    Wait(0.3f);
    Screenshot("field_opening_" + name);
    Wait(4);
    // Exactly one child also means that no scenery of the map before is left behind.
    ASSERT_EQ(Field->MapObjects->ChildCount(), 1);
    EXPECT_EQ(Field->MapObjects->Child(0).Name, name);
    Visuals->Indicators.ShowInvalidSpawnAreaIndicator(Battle->Map, TeamSide::PlayerLeft);
    Screenshot("field_map_" + name);
  }
  // Walks the enum by number from 0 to ChargeSkillMana, so a font added after that value would not
  // be checked until the limit is moved.
  for (int font = 0; font <= static_cast<int>(FloatingTextFont::ChargeSkillMana); ++font) {
    EXPECT_GT(Field->GameSceneRule->GetFont(static_cast<FloatingTextFont>(font)).FontSize, 0);
  }
}

}  // namespace
}  // namespace velmor
