/*
 * Runs the behaviours that skills are made of, one kind at a time or several together, and checks
 * what they do to units, mana, champions and the view. A test describes a behaviour as JSON and
 * applies it from an actor on the left side, with targets and a position where it needs them. Most
 * of the expected numbers follow from the status values that the fixture sets before it spawns
 * anybody. Timed behaviours are stepped through at 30 steps a second, and what would be seen or
 * heard is compared as a list of lines.
 */
#include "data/rows/unit.h"
#include "skill_test.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class Behaviours : public SkillTest {
 protected:
  // The values are written into the table row before the two dummies are spawned from it. They
  // make the arithmetic easy: armor of 25 leaves 100/125 of a hit and magic resistance of 100
  // leaves half.
  void SetUp() override {
    StatusValues& status = Content.Data.Row<Unit>(staged::kDummy).Status;
    status[StatusType::AbilityPower] = 40;
    status[StatusType::Armor] = 25;
    status[StatusType::MagicResistance] = 100;
    actor = &Ally();
    enemy = &Enemy();
  }

  // The short way for one behaviour that needs no more than targets and a position. Tests that
  // depend on attack speed or on the type of skill call Act with the full set of arguments.
  void Do(std::string_view kind, std::string_view members, UnitList targets = {}, Vec3 position = {}) {
    Battle().Apply(Behaviour(kind, members), *actor, std::move(targets), position);
  }

  // The steps, counted from now, in which the enemy is hurt.
  std::vector<int> StepsOfHits(int steps) {
    // Step 0 stands for a hit that landed before the first step. The count starts from full
    // health, so an enemy that was already hurt would be listed at step 0 as well.
    std::vector<int> hits;
    for (int step = 0, hp = enemy->Health.MaxHp(); step <= steps; ++step, Run(1)) {
      // The exchange stores the present hit points and hands back those of the step before, so one
      // comparison both finds a hit and prepares the next round.
      if (std::exchange(hp, enemy->Hp) != enemy->Hp) hits.push_back(step);
    }
    return hits;
  }

  // One hit costs one hit point, so what a unit has lost is the number of times it was hit.
  static std::string Hit(std::string_view members) {
    return Behaviour("Damage", fmt::format(R"({}, "DamageDescription": {{"BaseDamage": 1}})", members));
  }

  UnitObject* actor = nullptr;
  UnitObject* enemy = nullptr;
};

TEST_F(Behaviours, DelaysAndIntervalsShrinkWithAttackSpeed) {
  // Both times are divided by 1.25. The delay of 0.5 becomes 0.4 seconds, or 12 steps, and the
  // interval of 0.25 becomes 0.2, or 6, which gives 12, 18 and 24.
  Act(Hit(R"("DelaySeconds": 0.5, "RepeatCount": 3, "RepeatIntervalSeconds": 0.25)"),
      {.Actor = actor, .Targets = {enemy}, .AttackSpeedMultiplier = 1.25f});
  EXPECT_THAT(StepsOfHits(40), ElementsAre(12, 18, 24));
}

TEST_F(Behaviours, EachRepetitionChoosesAndFiltersItsTargets) {
  Act(Hit(R"("RepeatCount": 2, "RepeatIntervalSeconds": 0.5, "TargetDescription": {"ObjectType": "All", "Side": "All"},
             "TargetSideFilter": "Enemy", "TargetUnitObjectTypeFilter": "MinionAll")"),
      {.Actor = actor});
  // This unit arrives between the two repetitions and is hit by the second, so targets are looked
  // up anew each time. The actor is left out by the side filter and the summoner by the unit
  // filter.
  const UnitObject& late = Enemy(6);
  Run(30);
  EXPECT_THAT((std::array{Lost(*actor), Lost(*enemy), Lost(late), Lost(*Right().Summoner)}), ElementsAre(0, 2, 1, 0));
}

TEST_F(Behaviours, OneOfNoKindIsSkippedAndTheActionStillEnds) {
  ExpectError("BehaviourType GameCommon.SkillSystem.BehaviourDescription Not Exists");
  ExpectError("BehaviourType GameCommon.SkillSystem.BehaviourDescRecover Not Exists");
  // An entry without a type is read as the plain base description, and a Recover without its own
  // type has nothing to carry out. Both are logged, and the damage behind them is still dealt.
  Act("{}, " + Behaviour("Recover") + ", " + staged::Damage(5), {.Actor = actor, .Targets = {enemy}});
  EXPECT_EQ(Lost(*enemy), 5);
  EXPECT_FALSE(actor->SkillSystem->InAction());
}

TEST_F(Behaviours, DamageFollowsTheFormula) {
  // At 600 of 1000 hit points the shares of maximum, current and lost health all differ: half of
  // each is 500, 300 and 200.
  enemy->Hp = 600;
  const auto damage = [&](std::string_view members, bool isCritical = false, std::optional<float> captured = {}) {
    const auto description = JsonHelper::DeserializeObject<DamageDescription>(fmt::format("{{{}}}", members));
    return description.CalculateDamage(*actor, *enemy, isCritical, captured, 3);
  };
  constexpr std::string_view kScaled = R"("BaseDamage": 1, "StatusFactors": [{"Type": "AbilityPower", "Value": 0.5}])";
  // Armor turns 100 into 100 * 100 / 125 = 80. Magic resistance turns 101 into 50.5, of which 50
  // is returned. A negative share ends at 0 and does not heal.
  EXPECT_EQ(damage(R"("DamageType": "Physical", "BaseDamage": 100)"), 80);
  EXPECT_EQ(damage(R"("DamageType": "Magical", "BaseDamage": 101)"), 50);
  EXPECT_EQ(damage(R"("DamagePercentType": "DamagePercentOfMaxHp", "BaseDamagePercent": 0.5)"), 500);
  EXPECT_EQ(damage(R"("DamagePercentType": "DamagePercentOfCurrentHp", "BaseDamagePercent": 0.5)"), 300);
  EXPECT_EQ(damage(R"("DamagePercentType": "DamagePercentOfLostHp", "BaseDamagePercent": 0.5)"), 200);
  EXPECT_EQ(damage(R"("DamagePercentType": "DamagePercentOfMaxHp", "BaseDamagePercent": -1)"), 0);
  // The scaled damage is 1 + 0.5 * 40 = 21, doubled by the critical hit. With a captured value of
  // 0 the actor's ability power no longer counts, and the result is 3.
  EXPECT_EQ(damage(kScaled, true), 42);
  EXPECT_EQ(damage(kScaled, false, 0), 3);
}

TEST_F(Behaviours, HealsByAmountOrShareAndMoreInAStrongSpell) {
  actor->Hp = 100;
  // 0.1234 of 1000 adds 123 to the 100. The negative heal after it takes nothing away.
  Do("Recover", R"("RecoverType": "Heal", "HealType": "Percent", "HealBaseValue": 0.1234)", {actor});
  Do("Recover", R"("RecoverType": "Heal", "HealBaseValue": -50)", {actor});
  EXPECT_EQ(actor->Hp, 223);

  const std::string heal = Behaviour("Recover", R"("RecoverType": "Heal", "HealBaseValue": 10,
                                                   "StatusFactors": [{"Type": "AbilityPower", "Value": 1}])");
  actor->IncreaseSpellAbility = 0.5f;
  // The heal is 10 + 40 = 50. The same behaviour in a spell card is raised by half to 75, so the
  // bonus on the actor depends on the type of the skill that heals.
  Act(heal, {.Actor = actor, .Targets = {actor}});
  Act(heal, {.Actor = actor, .Targets = {actor}, .SkillActionType = SkillActionType::SpellCard});
  EXPECT_EQ(actor->Hp, 223 + 50 + 75);
}

TEST_F(Behaviours, ACleanseHelpsAlliesAndStripsEnemies) {
  for (UnitObject* unit : {actor, enemy}) {
    Battle().ApplyCrowdControl(*unit, "Silenced", 5);
    Battle().ApplyCrowdControl(*unit, "Immortal", 5);
  }
  // One behaviour does opposite things by side: the ally loses its silence and keeps its
  // immortality, while the enemy loses its immortality and stays silenced.
  Do("Recover", R"("RecoverType": "RemoveHarmfulAndBenificial")", {actor, enemy});
  EXPECT_TRUE(actor->CcState().IsSkillCastable && actor->CcState().IsImmortal);
  EXPECT_FALSE(enemy->CcState().IsSkillCastable || enemy->CcState().IsImmortal);
}

TEST_F(Behaviours, ASacrificeGoesAheadDownToItsMinimum) {
  UnitObject& ally = Ally(-2);
  ally.Hp = 100;
  actor->Hp = 500;
  // The first round starts at 500, exactly the minimum of one half, and goes ahead. It costs 100
  // and gives the ally 2 * 100 for the sacrifice and 50 for its share of health. The second finds
  // the actor at 400, below the minimum, and changes nothing.
  for (int i = 0; i < 2; ++i) {
    Do("SacrificeHeal",
       R"("SacrificeHpPercentage": 0.1, "ConversionRate": 2, "HealHpPercentage": 0.05, "MinimumHpRatio": 0.5)",
       {&ally});
  }
  EXPECT_EQ(actor->Hp, 400);
  EXPECT_EQ(ally.Hp, 350);
}

TEST_F(Behaviours, ManaAndRespawnTimesGoToTheActorsSide) {
  UnitChampion& knight = Battle().SpawnChampion(Left(), staged::kKnightUnit, -10);
  Battle().Kill(knight);
  const BattleChampionCard& card = *Left().FindChampionCard(staged::kKnightUnit);
  // The card does not count down from the moment of the kill, so the test waits until it has a
  // time that can be shortened.
  ASSERT_TRUE(Battle().RunUntil([&] { return card.IsRespawnCoolTime(); }));
  const float wait = card.RemainRespawnCoolTime();
  const int mana = Left().Mana.TotalMana;
  const int championMana = Left().Mana.TotalChampionMana;

  Do("SkillManaChange", "");
  Do("ChampionSpawnCoolTime", R"("ByChampionManaUnitAmount": 0.5, "ByChampionSpawnCoolTimeDecreaseSeconds": 1)");
  EXPECT_EQ(Left().Mana.TotalMana, mana + 150);
  EXPECT_EQ(Left().Mana.TotalChampionMana, championMana + 50);
  // The tolerance is a little more than one step of 1/30 second.
  EXPECT_NEAR(card.RemainRespawnCoolTime(), wait - 1, 0.04f);
}

TEST_F(Behaviours, ChampionsGainExperienceAndCharge) {
  UnitChampion& knight = Battle().SpawnChampion(Left(), staged::kKnightUnit, -10);
  Run(1);
  // The dummy in the list is no champion and is passed over.
  Do("ChargeActiveSkill", R"("ChargePercentage": 0.5)", {&knight, actor});
  EXPECT_NEAR(knight.Charge.Progress(), 0.5f, 0.01f);

  // Back to zero, so that the totals below can be read as they are.
  knight.AddExp(-knight.Exp, false);
  // Grades begin at 100, 250 and 450. Half of the first grade carries over as half of the next,
  // 100 + 75 = 175. Clearing goes back to the start of the grade, 100, and a rise without
  // experience lands on 250. From 300 the rise leads to the last grade, where no share is carried
  // over and clearing changes nothing.
  const std::pair<std::string_view, int> steps[] = {
      {"AddExp", 50},  {"LevelUpWithExpPercent", 175}, {"ClearExp", 100}, {"LevelUpWithNoExp", 250},
      {"AddExp", 300}, {"LevelUpWithExpPercent", 450}, {"ClearExp", 450}};
  for (const auto& [type, total] : steps) {
    Do("ChangeChampionExp", fmt::format(R"("ChangeChampionExpType": "{}", "Exp": 50)", type), {&knight});
    EXPECT_EQ(knight.Exp, total) << type;
  }
  EXPECT_EQ(knight.Grade, 3);
}

TEST_F(Behaviours, KillsAndDespawnsSkipTheGone) {
  UnitObject& ally = Ally(-2);
  const int mana = Left().Mana.TotalMana;
  Do("KillUnits", "", {enemy, enemy});
  // Of the three entries one pays. The ally is gone at its second mention and the enemy is already
  // dead, so the mana rises by 100 once.
  Do("DespawnUnits", R"("GainedManaPercent": 1.7)", {&ally, &ally, enemy});
  EXPECT_EQ(enemy->State, BasicStateType::Dead);
  EXPECT_TRUE(ally.IsDespawned());
  EXPECT_EQ(Left().Mana.TotalMana, mana + 100);
}

TEST_F(Behaviours, UnitsEnterAtTheirOwnTicksAndOffsets) {
  Do("SpawnUnits", fmt::format(R"("UnitId": {}, "UnitCount": 3, "BasePositionType": "Actor",
      "Offsets": [[0, 4, -2], [2, 0, 0]], "DelaySecs": [0, 0.5])",
                               staged::kHut));
  const auto huts = [&] { return Battle().Units.FindAliveUnits(TeamSide::PlayerLeft, UnitObjectTypeFlag::Building); };
  std::vector<int> arrivals;
  for (int step = 0; step < 30; ++step) {
    Run(1);
    // New places are filled with the present step and old ones keep theirs, so each entry holds
    // the step at which the number of huts reached it.
    arrivals.resize(huts().size(), step);
  }
  // Units are due two steps apart, at 3, 5 and 7, and the second waits 15 more for its half
  // second, which makes 20. The third has neither delay nor offset of its own and comes in at the
  // actor's place. The height of 4 in the first offset is dropped.
  ASSERT_THAT(arrivals, ElementsAre(3, 7, 20));
  EXPECT_THAT(huts()[0]->Position, Near(-2, 0, 5));
  EXPECT_THAT(huts()[1]->Position, Near(0, 0, 5));
  EXPECT_THAT(huts()[2]->Position, Near(0, 0, 3));

  constexpr std::string_view kCopy = R"("UseObjectTableIdOfArgumentTarget": true, "BasePositionType": "Target")";
  Do("SpawnUnits", kCopy, {huts()[0]});
  ExpectError("Invalid BehaviourDescSpawnUnits - no target exists");
  // Without a target there is no unit to copy, so an error is logged and nothing enters. The count
  // of four is the three from before and the one copy.
  Do("SpawnUnits", kCopy);
  Run(5);
  EXPECT_EQ(huts().size(), 4u);
}

TEST_F(Behaviours, AMoveStopsWhereItsDescriptionSays) {
  enemy->Place({10, 0, 5});
  // Towards a target the move ends at 9, in touch with the enemy at 10, and an offset of -2 from
  // there gives 7. Counted from the actor, -3 means 3 steps back from its start and needs no
  // target.
  const std::tuple<std::string_view, bool, Vec3> cases[] = {
      {R"("ActorDirectionType": "ToTarget")", true, {9, 0, 5}},
      {R"("StopOffsetType": "FromDestination", "StopOffset": -2)", true, {7, 0, 5}},
      {R"("StopOffsetType": "FromActor", "StopOffset": -3)", false, {-3, 0, 5}},
      {R"("ActorDirectionType": "UserInputPosition")", true, {4, 0, 8}},
  };
  for (const auto& [members, hasTarget, stop] : cases) {
    actor->Place({0, 0, 5});
    Do("Move", fmt::format(R"("DurationSeconds": 0.3, {})", members), hasTarget ? UnitList{enemy} : UnitList{},
       {4, 0, 8});
    Run(12);
    EXPECT_THAT(actor->Position, Within(0.05f, stop)) << members;
  }

  // The position to return to is the one at the moment of this call, (4, 0, 8). The actor is put
  // elsewhere during the delay and is still brought back there.
  Do("Move", R"("DurationSeconds": 0.3, "MoveDelaySeconds": 0.5, "IsUndoPosition": true)");
  actor->Place({0, 0, 5});
  Run(30);
  EXPECT_THAT(actor->Position, Within(0.05f, Vec3(4, 0, 8)));
}

TEST_F(Behaviours, ADashOntoATargetThatIsAlreadyTouchedEnds) {
  actor = &Ally(8, 5, staged::kWalker);
  // The gap is a hair wider than the distance of 1 at which the two touch. The dash must count
  // that as arrived and end, or the walker would not get past x 9 on its own feet.
  enemy->Place({9.00002f, 0, 5});
  Do("Move", R"("DurationSeconds": 2)", {enemy});
  Run(90);
  EXPECT_GT(actor->Position.x, 9);
}

TEST_F(Behaviours, ATeleportKeepsTheFormation) {
  // The actor goes to the position and the others keep their distance from it, so the enemy, 3
  // ahead before, is 3 ahead afterwards. The half second is 15 steps, and at 14 nobody has moved.
  Do("Teleport", R"("DestinationType": "IndicatorPosition", "TeleportDelaySeconds": 0.5)", {actor, enemy}, {-8, 0, -5});
  Run(14);
  EXPECT_THAT(enemy->Position, Near(3, 0, 5));
  Run(10);
  EXPECT_THAT(actor->Position, Near(-8, 0, -5));
  EXPECT_THAT(enemy->Position, Near(-5, 0, -5));
  // By default it works the other way round: the position is the centre that is moved onto the
  // actor. The enemy stands 2 above it in z and ends 2 above the actor at (-8, 0, -5).
  Do("Teleport", "", {enemy}, {-5, 0, -7});
  EXPECT_THAT(enemy->Position, Near(-8, 0, -3));

  Do("ChangeActorDirection", R"("Direction": {"z": -1})");
  EXPECT_THAT(actor->Facing, Near(0, 0, -1));
}

TEST_F(Behaviours, AReturnToBaseFreesItsTargetsAndRunsItsBehavioursForEach) {
  enemy->Place({3, 0, -4});
  Battle().ApplyCrowdControl(*enemy, "Stun", 5);
  Do("ReturnToBase",
     fmt::format(R"("DistanceForReturnToTower": 2, "BehaviourDescsOnReturnToBase": [{}])", staged::Damage(1)),
     {actor, enemy});
  EXPECT_THAT(actor->Position, Near(-18, 0, 5));
  EXPECT_THAT(enemy->Position, Near(18, 0, -5));
  EXPECT_FALSE(enemy->HasCc(CrowdControlType::Stun));
  // The behaviours run once for each of the two targets and reach the enemy both times, hence 2.
  EXPECT_EQ(Lost(*enemy), 2);
}

TEST_F(Behaviours, EffectsShowForEachTargetOrOffsetInTheTeamsColour) {
  // The summoner is left out by the parent type, so three targets give two effects. The enemy's
  // carries the ally mark too, because the colour follows the side of the actor and not that of
  // the target.
  Do("Effect", R"("EffectDescriptions": [{"Path": "Mark_Ally", "UseTeamColor": true, "BasePositionType": "Target",
      "ParentType": "Target", "ParentObjectType": "MinionAll"}])",
     {actor, Right().Summoner, enemy});
  EXPECT_THAT(View.Take(), ElementsAre("show Mark_Ally", "show Mark_Ally"));
  EXPECT_EQ(View.Effects.back().Target, enemy);

  // The range count takes the place of the repetitions: two effects appear, one for each offset,
  // and not four. The second call adds none while effects are switched off by the rule.
  const std::string ranged =
      Behaviour("Effect", R"("RepeatCount": 2, "IsSyncWithRangeCount": true, "RangeCountOfSkillEffect": 2,
      "OffsetsOfSkillEffect": [[0, 0, 0], [1, 0, 0]], "EffectDescriptions": [{"Path": "Mark_Ally", "UseTeamColor": true}])");
  Battle().Apply(ranged, *enemy, {});
  Content.Data.Rule().UseEffects = false;
  Battle().Apply(ranged, *enemy, {});
  EXPECT_THAT(View.Take(), ElementsAre("show Mark_Enemy", "show Mark_Enemy"));
  EXPECT_EQ(View.Effects.back().Offset, kRight);

  // The first instance that cannot be loaded ends that effect.
  Content.Data.Rule().UseEffects = true;
  Battle().Apply(Behaviour("Effect", R"("IsSyncWithRangeCount": true, "RangeCountOfSkillEffect": 3,
      "EffectDescriptions": [{"Path": "Missing"}, {"Path": "Mark"}])"),
                 *actor, {});
  EXPECT_THAT(View.Take(), ElementsAre("show Missing", "show Mark", "show Mark", "show Mark"));
}

TEST_F(Behaviours, OnlyShakesOfTheOtherSideMoveTheCamera) {
  for (UnitObject* unit : {actor, enemy}) {
    for (const std::string_view motion : {"Shake", "Zoom", "TraceActor"}) {
      Battle().Apply(
          Behaviour("Camera", fmt::format(R"("CameraMotionDescription": {{"$type": "CameraMotionDesc{}"}})", motion)),
          *unit, {});
    }
  }
  // The actor's side moves the camera in all three ways, and the enemy adds the last shake alone.
  EXPECT_THAT(View.Lines, ElementsAre("camera shake", "camera zoom", "camera trace", "camera shake"));
}

TEST_F(Behaviours, ACancelStopsWhatIsToComeAndTakesBackOnlyWhatIsCancelable) {
  // Puts things that have happened, are under way and are still to come into one action, so that a
  // single cancel meets them all. The speed of 1.5 passes into the clip that is asked for.
  Act(fmt::format(
          "{}",
          fmt::join(
              std::array{Behaviour("LifeTime", R"("DurationSeconds": 3)"),
                         Behaviour("Animation", R"("AnimationDescription": {"Name": "cast", "Speed": 1})"),
                         Behaviour("Effect",
                                   R"("EffectDescriptions": [{"Path": "Glow", "IsCancelable": true}, {"Path": "Dust"},
                                                        {"Path": "Late", "DelaySeconds": 2}])"),
                         Behaviour("Sound",
                                   R"("SoundDescriptions": [{"Name": "Hum", "IsCancelable": true, "DelaySeconds": 0.2},
                                                      {"Name": "Bang", "DelaySeconds": 0.2}])"),
                         Behaviour("Teleport", R"("DestinationType": "IndicatorPosition", "TeleportDelaySeconds": 1)"),
                         Hit(R"("DelaySeconds": 1)"), Hit(R"("RepeatCount": 9, "RepeatIntervalSeconds": 1)")},
              ",")),
      {.Actor = actor, .Targets = {enemy}, .Position = {1, 0, 5}, .AttackSpeedMultiplier = 1.5f});
  Run(8);
  actor->Actions.CancelCurrentAction();
  Run(90);
  // The glow and the hum are taken back, and the dust stays because it is not cancelable. "Late"
  // and "Bang" had not come out by step 8 and never do. The one hit point went with the first of
  // the nine repetitions, which does not wait for an interval; the delayed hit is dropped.
  EXPECT_THAT(View.Lines, ElementsAre("cast 1.5", "show Glow", "show Dust", "play Hum", "hide Glow", "stop Hum"));
  EXPECT_EQ(Lost(*enemy), 1);
  EXPECT_THAT(enemy->Position, Near(4, 0, 5)) << "a teleport that has begun goes through";
}

}  // namespace
}  // namespace velmor
