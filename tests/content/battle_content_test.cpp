/*
 * Checks the starter content in two ways: by reading it and by playing it. The reading tests walk
 * the unit and spell tables, load the skills of each row and pass them through CheckSkill, which
 * hands their behaviours to CheckBehaviour and so on down to launches and sounds. The playing
 * tests put spells and active skills into a Duel and compare health with a duel that lacks them,
 * or replay whole battles and compare their hashes. The fixture's StarterBattleContent supplies
 * the battles, maps and skill files.
 */
#include <gmock/gmock.h>

#include "battle/skills/descriptions/behaviour_descriptions.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/spell_cards.h"
#include "battle/skills/texts/skill_text.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "support/battle/starter_battles.h"
#include "support/core/content_folders.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// An empty name means that no sound is wanted, so it passes. Any other name must be a .wav file in
// the packed folder, without its extension in the data.
void CheckSound(const std::string& name) {
  EXPECT_TRUE(name.empty() || exists(PackedContentFolder() / "builtin/Sounds" / (name + ".wav"))) << name;
}

void CheckLaunch(const BehaviourDescSpawnAttackObject& launch) {
  const AttackObjectDescription& object = launch.AttackObjectDesc;
  EXPECT_NE(object.AttackObjectType, AttackObjectType::None);
  EXPECT_NE(object.BasePositionType, BasePositionType::None);
  EXPECT_NE(object.BaseDirectionType, BaseDirectionType::None);
  // An object that moves to a target needs the targets that the skill has already determined;
  // other ways of moving do without them.
  EXPECT_TRUE(launch.UseDeterminedTargets || object.BaseMoveType != BaseMoveType::Target);
  for (const auto& name : {launch.HitDesc.HitSoundPath, object.SoundNameOnSpawn, object.SoundNameOnDespawn}) {
    CheckSound(name);
  }
}

void CheckBehaviour(const BehaviourDescription& behaviour) {
  // A behaviour that is still the plain base type would match none of the casts below and pass
  // unexamined, so it is caught first.
  EXPECT_FALSE(behaviour.AsRecord().Is<BehaviourDescription>()) << "a behaviour has no $type";
  for (const auto& effect : behaviour.EffectDescriptions) EXPECT_GT(effect->DurationSeconds, 0) << effect->Path;

  if (const auto* launch = dynamic_cast<const BehaviourDescSpawnAttackObject*>(&behaviour)) {
    CheckLaunch(*launch);
  } else if (const auto* buff = dynamic_cast<const BehaviourDescBuff*>(&behaviour)) {
    EXPECT_GE(buff->MaximumStackCount, 1) << buff->Name;
  } else if (const auto* spawn = dynamic_cast<const BehaviourDescSpawnUnits*>(&behaviour)) {
    // The unit to spawn comes either from the argument's target, and then UnitId is not looked up,
    // or from UnitId, which must be a row.
    EXPECT_TRUE(spawn->UseObjectTableIdOfArgumentTarget || Unit::Table().TryGet(spawn->UnitId)) << spawn->UnitId;
  } else if (const auto* animation = dynamic_cast<const BehaviourDescAnimation*>(&behaviour)) {
    EXPECT_GT(animation->AnimationDescription.value().Speed, 0);
  } else if (const auto* sounds = dynamic_cast<const BehaviourDescSound*>(&behaviour)) {
    for (const SoundDescription& sound : sounds->SoundDescriptions) CheckSound(sound.Name);
  } else if (const auto* control = dynamic_cast<const BehaviourDescCrowdControl*>(&behaviour)) {
    const auto* polymorph = dynamic_cast<const CrowdControlDescPolymorphed*>(control->Desc.get());
    // Other kinds of crowd control give a null pointer here and pass; a polymorph must name an
    // existing unit to turn its victim into.
    EXPECT_TRUE(!polymorph || Unit::Table().TryGet(polymorph->PolymorphUnitId));
  }
}

void CheckSkill(const SkillDescription* skill) {
  // A failed assertion leaves just this function, so a caller that goes on to use the skill must
  // check for a fatal failure itself.
  ASSERT_TRUE(IsValidSkill(skill));
  SCOPED_TRACE(skill->Name);
  EXPECT_NE(skill->SkillTrigger->TriggerEventType, TriggerEventType::None);
  EXPECT_TRUE(skill->SkillTrigger->TargetDescription);
  // The offsets must be enough for the ranges: with two offsets, a RangeCount of 2 passes and 3
  // fails.
  EXPECT_LE(skill->TargetingSpecForSkillEffect->RangeCount, std::ssize(skill->TargetingSpecForSkillEffect->Offsets));
  VisitBehaviours(skill->Behaviours(), true, CheckBehaviour);
}

// A brace that is left after expansion belongs to a placeholder that found no value in the skills.
void CheckText(const std::string& expanded) { EXPECT_THAT(expanded, Not(HasSubstr("{"))); }

class BattleContent : public testing::Test {
 protected:
  StarterBattleContent content;
};

TEST_F(BattleContent, EveryUnitHasSoundSkillsAndTextsThatFitThem) {
  for (const Unit& unit : Unit::Table()) {
    SCOPED_TRACE(unit.Name);
    const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unit.Id);
    ASSERT_TRUE(skills);
    // This holds both ways: a champion without an active skill fails, and so does any other unit
    // that has one.
    EXPECT_EQ(skills->ActiveDesc != nullptr, IsChampion(unit.UnitObjectType));

    // The names must be unique within one unit, and the default attack's name is taken from the
    // start. The set is made anew for each unit, so two units may share a name.
    std::set<std::string> coolTimeNames{std::string(kDefaultAttackActionName)};
    const auto check = [&](const SkillDescription& skill) {
      CheckSkill(&skill);
      EXPECT_TRUE(coolTimeNames.insert(skill.Name).second) << "the name " << skill.Name << " is taken";
    };
    if (skills->SpawnDesc) check(*skills->SpawnDesc);
    if (skills->ActiveDesc) check(*skills->ActiveDesc);
    for (const SkillMap* map : {&skills->DefaultDescMap, &skills->PassiveDescMap}) {
      for (const auto& [key, skill] : *map) {
        EXPECT_EQ(skill->Id, key);
        check(*skill);
      }
    }

    using SkillTextHelper::GenerateSkillTextByPreGameUnitInfo;
    // For a unit without an active skill, key 0 holds a null skill, and its text must still come
    // out without braces.
    CheckText(
        GenerateSkillTextByPreGameUnitInfo(unit.Name, unit.ActiveSkillDescription, {{0, skills->ActiveDesc}}, unit, 1));
    CheckText(
        GenerateSkillTextByPreGameUnitInfo(unit.Name, unit.PassiveSkillDescription, skills->PassiveDescMap, unit, 1));
  }
}

TEST_F(BattleContent, EverySpellHasASoundSkillThatTheBotCanPlaceAndTextsThatFitIt) {
  // The first summoner serves for the texts of all spells, so the table must not be empty.
  const int summonerId = (*SummonerCard::Table().begin()).Id;
  for (const SpellCard& card : SpellCard::Table()) {
    SCOPED_TRACE(card.Name);
    const auto spell = LoadSkillDescription(card);
    // Stops the test if the skill is invalid, because the lines below reach through the pointer.
    ASSERT_NO_FATAL_FAILURE(CheckSkill(spell.get()));
    EXPECT_THAT(spell->TargetingSpecForSkillEffect->Range->RangeType,
                testing::AnyOf(AttackObjectType::Sphere, AttackObjectType::Box));
    // Its card lists whom it targets by this side, and a summons targets nobody.
    EXPECT_EQ(spell->TargetingSpecForSkillEffect->Side == TargetSideTypeFlag::None, spell->IsSpawnSpell);
    for (const bool isSimple : {false, true})
      CheckText(SkillTextHelper::GenerateSkillText(card, summonerId, 1, isSimple));
  }
}

TEST_F(BattleContent, EverySkillFileBelongsToARowAndEveryOrdinaryMapHasTwoLanes) {
  for (const auto& [name, path] : content.SkillFiles) {
    // The file's name has to start with the row's id, since stoi throws when it finds no number
    // there.
    const int id = std::stoi(name);
    EXPECT_TRUE(Unit::Table().TryGet(id) || SpellCard::Table().TryGet(id)) << path;
  }
  for (const std::string& name : GameRule::Data().SupportedMapTemplateNames) {
    ASSERT_TRUE(content.Maps.contains(name)) << name;
    for (const auto& base : content.Maps[name].TeamBaseObjectSettings) EXPECT_EQ(base.GuardTowers.size(), 2u) << name;
  }
}

// Two wounded footmen face each other in the middle of the upper lane, with no bot to interfere.
struct Duel : StagedBattle {
  static constexpr int kFootman = 200201;

  // Changes the options before the base class builds the battle from them, so no team starts out
  // released to a bot.
  static staged::Options WithoutBots(staged::Options options) {
    options.Context.PlayAlone = false;
    for (PlayerTeamData& team : options.Context.TeamDatas) team.SessionReleased = false;
    return options;
  }

  explicit Duel(staged::Options options) : StagedBattle(WithoutBots(std::move(options))) {
    Start();
    Ours = &Spawn(Left(), kFootman, -1);
    Theirs = &Spawn(Right(), kFootman, 0.5f);
    // Health of 2000 becomes 1200, which leaves a healing spell something to restore. The
    // multiplication comes first because 3 / 5 alone is 0 in whole numbers.
    for (UnitObject* unit : {Ours, Theirs}) unit->Hp = unit->Hp * 3 / 5;
    Run(1);
  }

  // The lead is positive when our footman has more health left: 900 against 700 gives 200. The
  // call moves the battle on, so a second call would measure from a later moment.
  int LeadAfter(float seconds) {
    RunSeconds(seconds);
    return Ours->Hp - Theirs->Hp;
  }

  UnitObject* Ours = nullptr;
  UnitObject* Theirs = nullptr;
};

TEST_F(BattleContent, EverySpellAndActiveSkillHelpsItsSideInADuel) {
  // Set before the first battle is drawn, so that the duels with and without a spell all have it.
  content.Data.Row<Unit>(Duel::kFootman).Status[StatusType::MaxHp] = 2000;
  const staged::Options options = content.DrawBattle(1);
  for (const SpellCard& card : SpellCard::Table()) {
    Duel duel(options);
    duel.Cast(duel.Left(), card.Id, {0, 0, 5}, duel.Theirs);
    if (IsSpawnSpell(card)) {
      duel.Run(30);
      // Our own footman already stands on this side, so a single living unit would not show that
      // the summons brought anyone.
      EXPECT_GT(duel.Units.FindAliveUnits(TeamSide::PlayerLeft, UnitObjectTypeFlag::RespawnableUnitAll).size(), 1u)
          << card.Name;
    } else {
      // The second duel has the same options and seed but no cast, so the spell accounts for the
      // difference. An equal lead fails: the spell must do some measurable good.
      EXPECT_GT(duel.LeadAfter(3), Duel(options).LeadAfter(3)) << card.Name;
    }
  }

  for (const ChampionCard& card : ChampionCard::Table()) {
    // The champion fights in both duels, so its ordinary attacks do not count as a merit of the
    // skill.
    const auto leadWith = [&](bool usesSkill) {
      staged::Options withChampion = options;
      withChampion.Context.TeamDatas[0].ChampionCardInfos = {{card.Id, 1}};
      Duel duel(withChampion);
      UnitChampion& champion = duel.SpawnChampion(duel.Left(), card.UnitId, -2);
      // Done in both duels, so that they differ in nothing but the use of the skill.
      champion.Charge.UpdateActiveCoolTimeProgress(1, false);
      EXPECT_TRUE(!usesSkill || champion.Decider.TryExecuteActiveActionByAi(0)) << card.Name;
      return duel.LeadAfter(0.9f);
    };
    EXPECT_GT(leadWith(true), leadWith(false)) << card.Name;
  }
}

TEST_F(BattleContent, ASeedIsTheSameBattleWhateverWasPlayedBefore) {
  const BattleReport first = PlayWatchedBattle(content.DrawBattle(3));
  EXPECT_THAT(first.Problems, IsEmpty());
  // A different seed must give a different hash, or the equality below could hold for a hash that
  // never changes. The battle of seed 4 also serves as what was played in between.
  EXPECT_NE(PlayWatchedBattle(content.DrawBattle(4)).StateHash, first.StateHash);
  EXPECT_EQ(PlayWatchedBattle(content.DrawBattle(3)).StateHash, first.StateHash);
}

}  // namespace
}  // namespace velmor
