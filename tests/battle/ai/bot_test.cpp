#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "battle/ai/ai_positions.h"
#include "battle/ai/ai_states.h"
#include "battle/ai/ai_trigger_conditions.h"
#include "battle/ai/team_ai_state_context.h"
#include "battle/skills/descriptions/skill_description.h"
#include "battle/skills/spell_cards.h"
#include "core/records/json_helper.h"
#include "data/rows/ai.h"
#include "data/rows/spell_card.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"
#include "support/battle/staged_battle.h"
#include "support/core/log_capture.h"
#include "support/core/near.h"

namespace velmor {
namespace {

using namespace staged;
using testing::ElementsAre;
using testing::Optional;

struct Casts : GameControlListener {
  std::vector<int> Spells;
  std::vector<Vec3> Positions;

  void OnSpellCardCasted(int, int spellId, int, bool, Vec3 position) override {
    Spells.push_back(spellId);
    Positions.push_back(position);
  }
};

// The bot plays the right side, with its whole deck in hand and a steady aim.
class BotTest : public BattleTest {
 protected:
  BotTest() {
    Options.Context.PlayAlone = true;
    Content.Data.Rule().BattleSpellCardSlotCount = 6;
    Row().ShakeCastPosition = 0;
    Row().RandomAiValueForSpell = 0;
  }

  Ai& Row() { return Content.Data.Row<Ai>(kAi); }
  TeamAiStateContext& Bot() { return *Right().AiStateContext; }
  UnitObject& Enemy(int unitId, float x, float z = 5) { return Battle().Spawn(Left(), unitId, x, z); }

  AiArgument Assess() {
    AiArgument ai{Right(), Row(), Bot().Dice};
    ai.Assess();
    return ai;
  }

  // The state that `state` gives way to on this picture, or its own.
  AiStateType NextState(const AiState& state, const AiArgument& ai) {
    const TeamMana& mana = Right().Mana;
    const auto next =
        state.GetNextState(Right(), ai.AiTeamPower(), ai.OtherTeamPower(), mana.TotalMana, mana.TotalChampionMana);
    return (next ? *next : state).GetStateType();
  }

  std::optional<AiCastSpellAction::OutValue> CastSpell(const AiState& state, const AiArgument& ai) {
    const AiAction::Data data(Right(), Row());
    return state.AiCastSpell(ai, AiCastSpellAction(data));
  }
  std::optional<AiCastSpellAction::OutValue> CastSpell(const AiArgument& ai) {
    return CastSpell(FightingState(Row()), ai);
  }

  // Leaves the bot nothing but this script.
  void Script(std::string_view conditions, std::string_view actions) {
    Content.Data.Table<AiTrigger>(
        fmt::format(R"([{{"Id": 1, "SummonerId": -1, "LimitTime": 10, "Conditions": [{}], "Actions": [{}]}}])",
                    conditions, actions));
    Content.Data.Rule(R"({"AiManaCostValuation": 1000, "ManaRegenerationAmountPerTick": 0})");
    Row().AiTriggerIds = {99, 1};
  }

  // The spells that the bot casts in the six seconds after `happen`, against a player of that progress, in a battle of
  // its own.
  size_t CastsAfter(UserTutorial progress, const std::function<void(StagedBattle&)>& happen) {
    Options.Context.CompletedTutorials = progress;
    StagedBattle battle(Options);
    Casts casts;
    battle.AddListener(casts);
    battle.Start();
    happen(battle);
    battle.RunSeconds(6);
    return casts.Spells.size();
  }

  static std::string CastAction(int spellId, std::string_view where) {
    return fmt::format(R"({{"$type": "AiTriggerActionCastSpell", "SpellId": {}, "SpellPositionType": "{}"}})", spellId,
                       where);
  }
};

TEST_F(BotTest, FocusesOnTheBusierLineUnlessAnEnemySnowballs) {
  Content.Data.Row<Unit>(kWalker).FunctionTypes = {UnitFunctionTypeFlag::Snowball};
  Enemy(kDummy, 10, -5);
  Enemy(kDummy, 10, -5);
  const AiArgument ai = Assess();
  EXPECT_EQ(ai.AiForcusedLine, BattleLine::BottomLine);
  // A tower, the summoner on the middle line, and 1 of noise.
  EXPECT_EQ(ai.AiFocusedLinePower, 21);
  EXPECT_EQ(ai.OtherTeamFocusedLinePower, 41);
  // Only the two in the bot's half.
  EXPECT_EQ(ai.OtherFrontYardPower, 20);
  EXPECT_EQ(ai.OtherForcusedLineFrontYardPower, 20);
  EXPECT_TRUE(ai.IsDefenceState);

  Enemy(kWalker, -10);
  const AiArgument snowballed = Assess();
  EXPECT_EQ(snowballed.AiForcusedLine, BattleLine::TopLine);
  EXPECT_EQ(snowballed.OtherFrontYardPower, 20);
  EXPECT_EQ(snowballed.OtherForcusedLineFrontYardPower, 0);
  EXPECT_FALSE(snowballed.IsDefenceState);
}

TEST_F(BotTest, RestsWhenFarBehindUntilItsBaseIsAttackedOrItsManaIsFull) {
  Content.Data.Rule().AiCombatPowerValueFromFightingToRest = 10;
  UnitObject& enemy = Enemy(kDummy, -10);
  const FightingState fighting(Row());
  const RestState resting(Row());
  EXPECT_EQ(NextState(fighting, Assess()), AiStateType::Fighting);
  Enemy(kDummy, -10);
  const AiArgument behind = Assess();
  EXPECT_EQ(NextState(fighting, behind), AiStateType::Rest);
  EXPECT_TRUE(CastSpell(fighting, behind));
  EXPECT_FALSE(CastSpell(resting, behind));
  EXPECT_EQ(NextState(resting, behind), AiStateType::Rest);

  Right().Mana.TotalMana = 1000;
  EXPECT_EQ(NextState(resting, behind), AiStateType::Fighting);
  Right().Mana.TotalMana = 0;
  Right().GuardTowers[1]->CurrentTarget = &enemy;
  EXPECT_EQ(NextState(resting, behind), AiStateType::Fighting);
}

TEST_F(BotTest, AimsAnAreaSpellAtTheCrowdIfThatIsWorthItsMana) {
  Content.Data.Row<SpellCard>(kZap).AiValue = 0;
  for (float x : {-2.0f, 1.0f, 4.0f}) Enemy(kDummy, x);
  const auto choice = CastSpell(Assess());
  ASSERT_TRUE(choice);
  EXPECT_THAT(choice->OutPosition, Near(1, 0, 5));

  Content.Data.Rule().AiManaCostValuation = 23;
  EXPECT_FALSE(CastSpell(Assess()));
  Right().Mana.TotalMana = 1000;
  EXPECT_TRUE(CastSpell(Assess()));
}

// Two enemies just beyond the left edge of the battle area (x -30): the bot casts a spell of either whole-area kind at
// the edge, also one that a player could drag out by its range, both when it aims at the crowd and at one unit.
TEST_F(BotTest, HoldsAWholeAreaSpellAtTheEdgeOfThePlainBattleArea) {
  const UnitObject& beyond = Enemy(kDummy, -32, 0);
  Enemy(kDummy, -32, 0);
  const SpellCard& card = Content.Data.Row<SpellCard>(kBlast);
  SkillDescription spell = *LoadSkillDescription(card);
  for (const CastPositionType type : {CastPositionType::WholeBattleArea, CastPositionType::WholeBattleAreaPlusRange}) {
    spell.CastPositionType = type;
    const auto aim = AiUtil::GetCastingPositionOfRangeSpell(Assess(), card, spell);
    ASSERT_TRUE(aim);
    EXPECT_THAT(aim->Position, Near(-30, 0, 0));
    EXPECT_THAT(AiUtil::GetPositionNearByUnit(Right(), &beyond, AiUtil::GetPlacementOf(spell)),
                Optional(Near(-30, 0, 0)));
  }
}

// An assault unit is worth less where none of its own side stands near. With nowhere to go its company is sought around
// the side's own place, by its summoner; if it still comes out best, nothing is cast.
TEST_F(BotTest, AnAssaultSpawnWithNowhereToGoIsNotAlone) {
  Content.Data.Row<Unit>(kSoldier).FunctionTypes = {UnitFunctionTypeFlag::Assault};
  Content.Data.Rule().AiDecreaseValueToSpawnAssaultUnit = 20;
  Content.Data.Rule().AiDistanceToSpawnAssaultUnit = 5;
  const auto castWithoutEnemies = [&] {
    AiArgument ai = Assess();
    ai.OtherTeamUnits.clear();
    return CastSpell(ai);
  };
  // Worth 50 against the zap's 35, or 30 if it counted as alone.
  Content.Data.Row<SpellCard>(kRecruit).AiValue = 50;
  EXPECT_FALSE(castWithoutEnemies());
  Content.Data.Row<SpellCard>(kRecruit).AiValue = 30;
  const auto zap = castWithoutEnemies();
  ASSERT_TRUE(zap);
  EXPECT_EQ(zap->OutSpellCard->SpellCard.Id, kZap);
}

// Bounds of noise below their least add the least: 1 to a line, nothing to a spell.
TEST_F(BotTest, NoiseBoundsBelowTheirLeastAddTheLeast) {
  Row().RandomAiValueForBattleLine = -4;
  Row().RandomAiValueForSpell = -4;
  Content.Data.Row<SpellCard>(kZap).AiValue = 0;
  for (float x : {-2.0f, 1.0f, 4.0f}) Enemy(kDummy, x);
  // A tower and the summoner.
  EXPECT_EQ(Assess().AiTopLinePower, 21);
  // The blast is worth 30 and 5 for each of the three.
  Content.Data.Rule().AiManaCostValuation = 22;
  EXPECT_TRUE(CastSpell(Assess()));
  Content.Data.Rule().AiManaCostValuation = 23;
  EXPECT_FALSE(CastSpell(Assess()));
}

// What it can pay for only within its look-ahead is weighed with the rest, which spends its dice, but never cast.
TEST_F(BotTest, WeighsASpellThatItCanPayForOnlySoonButCastsItOnlyOnceItCan) {
  Row().CheckCastSpellTime = 1;
  Row().RandomAiValueForSpell = 5;
  Content.Data.Row<SpellCard>(kZap).ManaCost = 2;
  for (float x : {-2.0f, 1.0f, 4.0f}) Enemy(kDummy, x);
  Right().Mana.TotalMana = 150;
  const AiArgument ai = Assess();
  Random untouched = Bot().Dice;
  EXPECT_FALSE(CastSpell(ai));
  EXPECT_NE(Bot().Dice.NextBits(), untouched.NextBits());

  Right().Mana.TotalMana = 200;
  EXPECT_TRUE(CastSpell(Assess()));
}

TEST_F(BotTest, CountsTokensOnlyInNumbersAndAvoidsTheLineItIsWeakOn) {
  using enum UnitCounterTypeFlag;
  Content.Data.Rule().AiValidTokenUnitCount = 3;
  Content.Data.Row<Unit>(kDummy).CounterTypes = {Token};
  UnitList tokens{&Enemy(kDummy, 0), &Enemy(kDummy, 0)};
  const AiUtil::FrontSearch search{.Mode = AiUtil::LineSearchMode::OtherLineIfCounterTypeCondition,
                                   .Unfavorable = Token};
  EXPECT_EQ(AiUtil::GetTargetCountByCounterType(tokens, Token | Large), 0);
  EXPECT_EQ(AiUtil::ChooseLine(Assess(), search), BattleLine::TopLine);
  tokens.push_back(&Enemy(kDummy, 0));
  EXPECT_EQ(AiUtil::GetTargetCountByCounterType(tokens, Token | Large), 6);
  EXPECT_EQ(AiUtil::ChooseLine(Assess(), search), BattleLine::BottomLine);
}

TEST_F(BotTest, PlacesAUnitByItsRole) {
  using enum UnitFunctionTypeFlag;
  Battle().Spawn(Right(), kWalker, 12, 5);
  const auto placeAs = [&](UnitFunctionTypeFlag role, const AiArgument& ai) {
    Content.Data.Row<Unit>(kArcherUnit).FunctionTypes = {role};
    return AiUtil::GetSpawnPositionOfChampion(ai, Right().BattleChampionCards[1]).value();
  };
  AiArgument ai = Assess();
  EXPECT_THAT(placeAs(None, ai), Near(12 + 4.698f, 0, 5 - 1.71f));
  EXPECT_THAT(placeAs(Aggressive, ai), Near(4, 0, 5));
  ai.OtherTeamUnits.clear();
  EXPECT_THAT(placeAs(Charge, ai), Near(4, 0, 0));
  ai.IsOpeningState = true;
  EXPECT_EQ(placeAs(None, ai).x, 30);
}

// The lessons' scripts put a champion down exactly beside the unit they name, and that costs the bot's dice nothing.
TEST_F(BotTest, ASpawnBesideAUnitIsShakenUnlessAskedNotToBe) {
  const UnitObject& walker = Battle().Spawn(Right(), kWalker, 12, 5);
  AiUtil::Placement placement{.SpawnUnitId = kArcherUnit, .AdjustAttackRange = false, .Shake = false, .ShakeFactor = 2};
  Random untouched = Bot().Dice;
  EXPECT_THAT(AiUtil::GetSpawnPositionNearByUnit(Right(), &walker, placement), Near(12, 0, 5));
  EXPECT_EQ(Bot().Dice.NextBits(), untouched.NextBits());

  placement.Shake = true;
  const Vec3 shaken = AiUtil::GetSpawnPositionNearByUnit(Right(), &walker, placement) - Vec3(12, 0, 5);
  EXPECT_NE(shaken, Vec3(0, 0, 0));
  // One sign for both axes, each by at most the factor.
  EXPECT_GE(shaken.x * shaken.z, 0);
  EXPECT_LE(std::max(std::abs(shaken.x), std::abs(shaken.z)), 2);
}

TEST_F(BotTest, SpawnsAChampionAndUsesItsSkillOnceItIsCharged) {
  Script({}, {});
  const UnitChampion& knight = Right().BattleChampionCards[0].Champion;
  const UnitChampion& archer = Right().BattleChampionCards[1].Champion;
  Battle().RunSeconds(1);
  EXPECT_NE(knight.IsDespawned(), archer.IsDespawned());
  const UnitChampion& champion = knight.IsDespawned() ? archer : knight;
  ASSERT_TRUE(Battle().RunUntil([&] { return champion.Charge.Progress() > 0.9f; }));
  EXPECT_TRUE(Battle().RunUntil([&] { return champion.Charge.Progress() < 0.1f; }, 3));
}

// Enemies in its half make it defend, but a shot of its towers counts only once it has had its first look.
TEST_F(BotTest, ATowerShotBeforeItsFirstLookIsForgotten) {
  Script({}, {});
  Content.Data.Row<Unit>(kArcherUnit).FunctionTypes = {UnitFunctionTypeFlag::DefencePrefer};
  std::set<int> spawned;
  for (int seed = 1; seed <= 12; ++seed) {
    Options.LocalSeed = seed;
    StagedBattle battle(Options);
    battle.Start();
    battle.Spawn(battle.Left(), kDummy, 10, -5);
    battle.Spawn(battle.Left(), kDummy, 10, -5);
    battle.Right().AiStateContext->SetHonorBuildingAttackable(true);
    battle.RunSeconds(1);
    for (const BattleChampionCard& card : battle.Right().BattleChampionCards) {
      if (!card.Champion.IsDespawned()) spawned.insert(card.Champion.OriginalUnitId);
    }
  }
  EXPECT_THAT(spawned, ElementsAre(kKnightUnit, kArcherUnit));
}

TEST_F(BotTest, AScriptRunsInOrderUpToAFailureAndAsOftenAsItsLimitInEveryBattle) {
  Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
         fmt::format("{}, {}, {}, {}", CastAction(kBlast, "EnemySummoner"),
                     CastAction(kBlastToo, "PreviousActionPosition"), CastAction(kRecruit, "Summoner"),
                     CastAction(kZap, "Normal")));
  for (int round = 0; round < 2; ++round) {
    StagedBattle battle(Options);
    Casts casts;
    battle.AddListener(casts);
    battle.Start();
    battle.RunSeconds(5);
    EXPECT_THAT(casts.Spells, ElementsAre(kBlast, kBlastToo));
    EXPECT_THAT(casts.Positions, testing::Each(Near(-27, 0, 0)));
  }
}

// The bot thinks every 0.5 s, and a script that goes on takes one action each time.
TEST_F(BotTest, AScriptStopsAtItsTimeLimitAndARandomOneActsOnce) {
  using enum AiTriggerActionExecutionType;
  const auto castsOf = [&](float limitTime, AiTriggerActionExecutionType type = InSequence, int seed = 0) {
    Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
           fmt::format("{}, {}, {}", CastAction(kBlast, "EnemySummoner"), CastAction(kBlastToo, "EnemySummoner"),
                       CastAction(kBlastThree, "EnemySummoner")));
    Content.Data.Rule().InitManaBarCount = 10;
    Content.Data.Row<AiTrigger>(1).LimitTime = limitTime;
    Content.Data.Row<AiTrigger>(1).ActionExecutionType = type;
    Options.LocalSeed = seed;
    StagedBattle battle(Options);
    Casts casts;
    battle.AddListener(casts);
    battle.Start();
    battle.RunSeconds(5);
    return casts.Spells;
  };
  EXPECT_THAT(castsOf(10), ElementsAre(kBlast, kBlastToo, kBlastThree));
  // Still within its time after the first action, no longer after the second.
  EXPECT_THAT(castsOf(0.4f), ElementsAre(kBlast, kBlastToo));

  std::set<int> picked;
  for (int seed = 1; seed <= 12; ++seed) {
    const std::vector<int> spells = castsOf(10, RandomOne, seed);
    ASSERT_EQ(spells.size(), 1);
    picked.insert(spells[0]);
  }
  EXPECT_THAT(picked, ElementsAre(kBlast, kBlastToo, kBlastThree));
}

// Ended from outside, a script skips the rest of its actions.
TEST_F(BotTest, AScriptThatIsFinishedPerformsNoFurtherAction) {
  Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
         fmt::format("{}, {}", CastAction(kBlast, "EnemySummoner"), CastAction(kBlastToo, "EnemySummoner")));
  Content.Data.Rule().InitManaBarCount = 10;
  Casts casts;
  Battle().AddListener(casts);
  ASSERT_TRUE(Battle().RunUntil([&] { return Bot().IsTriggered(); }));
  Bot().FinishAiTrigger();
  EXPECT_FALSE(Bot().IsTriggered());
  Battle().RunSeconds(2);
  EXPECT_THAT(casts.Spells, ElementsAre(kBlast));
}

// An action may ask for a pause of its own before the next one; one that asks for none waits the usual 0.5 s.
TEST_F(BotTest, AScriptedActionCanAskForItsOwnPause) {
  const std::string paused = R"({"$type": "AiTriggerActionCastSpell", "SpellId": )" + std::to_string(kBlast) +
                             R"(, "SpellPositionType": "EnemySummoner", "DelayTimeMin": 2, "DelayTimeMax": 2})";
  Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
         fmt::format("{}, {}, {}", paused, CastAction(kBlastToo, "EnemySummoner"),
                     CastAction(kBlastThree, "EnemySummoner")));
  Content.Data.Rule().InitManaBarCount = 10;
  struct CastTimes : GameControlListener {
    explicit CastTimes(const BattleClock& clock) : Clock(clock) {}
    const BattleClock& Clock;
    std::vector<float> Times;
    void OnSpellCardCasted(int, int, int, bool, Vec3) override { Times.push_back(Clock.PlayTime()); }
  } casts(Battle().Clock);
  Battle().AddListener(casts);
  Battle().RunSeconds(5);
  ASSERT_EQ(casts.Times.size(), 3);
  EXPECT_NEAR(casts.Times[1] - casts.Times[0], 2, 0.05);
  EXPECT_NEAR(casts.Times[2] - casts.Times[1], 0.5, 0.05);
}

TEST_F(BotTest, AScriptAimsAtTheWeakestBuildingOrTheFrontOfEitherLine) {
  Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
         fmt::format("{}, {}, {}", CastAction(kBlast, "LowestHpHonorBuilding"),
                     CastAction(kBlastToo, "EnemyForcusedLine"), CastAction(kBlastThree, "EnemyOtherLine")));
  Content.Data.Rule().InitManaBarCount = 10;
  Casts casts;
  Battle().AddListener(casts);
  Left().GuardTowers[0]->Hp = 250;
  // The busier upper lane, where this one stands ahead of its tower; only the tower holds the lower one.
  Enemy(kDummy, -5, 5);
  Battle().RunSeconds(5);
  EXPECT_THAT(casts.Spells, ElementsAre(kBlast, kBlastToo, kBlastThree));
  EXPECT_THAT(casts.Positions, ElementsAre(Near(-20, 0, 5), Near(-5, 0, 5), Near(-20, 0, -5)));
}

TEST_F(BotTest, AScriptSpawnsTheChampionItNamesAndFiresItsSkill) {
  Content.Data.Table<AiTrigger>(R"([
    {"Id": 1, "SummonerId": -1, "Conditions": [{"$type": "AiTriggerConditionTriggerLimit", "Count": 1}],
     "Actions": [{"$type": "AiTriggerActionSpawnChampion", "ChampionId": 110002, "SpawnPositionType": "Summoner"}]},
    {"Id": 2, "SummonerId": -1, "Conditions": [{"$type": "AiTriggerConditionActiveSkillReady", "ChampionId": 110002}],
     "Actions": [{"$type": "AiTriggerActionExecuteActiveSkill", "ChampionId": 110002}]}])");
  Row().AiTriggerIds = {1, 2};
  // Out of reach of the bot's own reasons to fire a skill.
  Row().ClimaxPower = 1000000;
  const UnitChampion& knight = Right().BattleChampionCards[0].Champion;
  UnitChampion& archer = Right().BattleChampionCards[1].Champion;
  Battle().RunSeconds(1);
  ASSERT_FALSE(archer.IsDespawned());
  EXPECT_TRUE(knight.IsDespawned());
  EXPECT_GT(archer.Position.x, 20);

  Enemy(kDummy, archer.Position.x - 2, archer.Position.z);
  archer.Charge.UpdateActiveCoolTimeProgress(1, false);
  EXPECT_TRUE(Battle().RunUntil([&] { return archer.Charge.Progress() < 0.1f; }, 3));
}

TEST_F(BotTest, AScriptedSpawnWaitsForAWholeSpawnOfChampionMana) {
  Script(R"({"$type": "AiTriggerConditionTriggerLimit", "Count": 1})",
         R"({"$type": "AiTriggerActionSpawnChampion", "ChampionId": 110002, "SpawnPositionType": "Summoner"})");
  Content.Data.Rule().ChampionManaRegenerationAmountPerTick = 0;
  Right().Mana.TotalChampionMana = GameRule::Data().ChampionManaUnitMax - 1;
  Battle().RunSeconds(1);
  for (const BattleChampionCard& card : Right().BattleChampionCards) EXPECT_TRUE(card.Champion.IsDespawned());
}

TEST_F(BotTest, ABrokenScriptIsReportedOnceAndTheBotPlaysOn) {
  ExpectError("Invalid SpellPositionType in AiTriggerAction: None");
  Script({}, CastAction(kBlast, "None"));
  const LogCapture log;
  Battle().RunSeconds(5);
  EXPECT_EQ(log.Count("Invalid SpellPositionType"), 1);
  EXPECT_LT(Right().Mana.TotalChampionMana, 100);
}

TEST_F(BotTest, TestsEachKindOfCondition) {
  Row().AiStartDelay = {60};
  Battle().Run(1);
  Enemy(kDummy, 0);
  Left().GuardTowers[0]->Hp = 250;
  Battle().SpawnChampion(Right(), kKnightUnit, 10).Charge.UpdateActiveCoolTimeProgress(1, false);
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      // The kind, members with which it holds, and members with which it does not.
      {"ManaReady", R"("Amount": 5)", R"("Amount": 6)"},
      // More bars than there are points in an int.
      {"ManaReady", R"("Amount": 0)", R"("Amount": 30000000)"},
      {"SpellReady", R"("SpellId": 120001)", R"("SpellId": 120007)"},
      {"ChampionReady", R"("ChampionId": -1)", R"("ChampionId": 110001)"},
      {"ChampionInCool", R"("ChampionId": 110001)", R"("ChampionId": 110002)"},
      {"ActiveSkillReady", R"("ChampionId": 110001)", R"("ChampionId": 110002)"},
      {"AiState", R"("StateType": "Fighting")", R"("StateType": "Rest")"},
      {"LineState", R"("TriggerLine": "Both", "TriggerTeam": "OtherTeam", "ValueMin": 52, "ValueMax": 52)",
       R"("TriggerLine": "OtherLine", "TriggerTeam": "Both", "ValueMin": 43, "ValueMax": 99)"},
      {"WeakHonorBuilding", R"("Value": 0.5)", R"("Value": 0.5, "SummonerOnly": true)"},
      {"EnemyGuardTowerCount", R"("Value": 2)", R"("Value": 1)"},
      {"PlayTime", R"("ValueMax": 1)", R"("ValueMin": 1, "ValueMax": 2)"},
  };
  const auto holds = [&](std::string_view kind, std::string_view members) {
    const std::string json = fmt::format(R"({{"$type": "AiTriggerCondition{}", {}}})", kind, members);
    return CheckAiTriggerCondition(Assess(), AiStateType::Fighting,
                                   *JsonHelper::DeserializeObject<std::shared_ptr<const AiTriggerCondition>>(json), 0);
  };
  for (const auto& [kind, fitting, unfitting] : cases) {
    EXPECT_TRUE(holds(kind, fitting)) << kind;
    EXPECT_FALSE(holds(kind, unfitting)) << kind;
  }
  // The play time is the tick times the step in floats, so tick 900 is still just short of 30 s.
  for (const auto [tick, isWithin] : {std::pair{900, false}, {901, true}, {1800, true}, {1801, false}}) {
    Battle().Clock.GameControlTick = tick;
    EXPECT_EQ(holds("PlayTime", R"("ValueMin": 30, "ValueMax": 60)"), isWithin) << tick;
  }
}

TEST_F(BotTest, ALeadSlowsItDownOnlyAgainstAPlayerPastTheLessons) {
  Content.Data.Rule().InitManaBarCount = 10;
  Row().CarelessFactor = 2;
  const auto takeATower = [](StagedBattle& battle) { battle.Kill(*battle.Left().GuardTowers[0]); };
  EXPECT_GE(CastsAfter(UserTutorial::None, takeATower), 2 * CastsAfter(UserTutorial::TutorialAll, takeATower));
}

// A fallen summoner counts as the rule's points, whatever the towers: a bot whose own summoner is gone is not ahead for
// the tower it has just taken, and plays on at its pace.
TEST_F(BotTest, ASummonerGoneOutweighsATowerTaken) {
  Content.Data.Rule().InitManaBarCount = 10;
  Row().CarelessFactor = 2;
  const auto loseTheSummonerAndTakeATower = [](StagedBattle& battle) {
    battle.Right().Summoner->OnDespawn(true, 0);
    battle.Kill(*battle.Left().GuardTowers[0]);
    EXPECT_EQ(battle.Right().GetDeadOrDespawnedHonorBuildingCount(), 3);
  };
  const size_t unhurried = CastsAfter(UserTutorial::None, loseTheSummonerAndTakeATower);
  EXPECT_GE(unhurried, 4);
  EXPECT_EQ(CastsAfter(UserTutorial::TutorialAll, loseTheSummonerAndTakeATower), unhurried);
}

// Whatever it would cast now, at once; nothing before it has had its first look.
TEST_F(BotTest, ADeveloperCanMakeItCastWhatItWouldCastNow) {
  Content.Data.Rule(R"({"InitManaBarCount": 0, "ManaRegenerationAmountPerTick": 0})");
  Row().AiStateContextUpdateTick = 60;
  Content.Data.Row<SpellCard>(kZap).AiValue = 0;
  for (float x : {-2.0f, 1.0f, 4.0f}) Enemy(kDummy, x);
  Casts casts;
  Battle().AddListener(casts);
  const LogCapture log;
  Bot().DevDoAiNormalActionCastSpell();
  EXPECT_EQ(log.Count("Check if Spell Card Castable."), 1);

  Battle().Run(2);
  Bot().DevDoAiNormalActionCastSpell();
  EXPECT_EQ(log.Count("Check if Spell Card Castable."), 2);
  Right().Mana.TotalMana = Battle().Context.MaxSpellMana;
  Bot().DevDoAiNormalActionCastSpell();
  Battle().Run(30);
  // An area spell, at the crowd.
  EXPECT_THAT(casts.Positions, ElementsAre(Near(1, 0, 5)));
}

TEST_F(BotTest, KeepsTheIdOfItsRowAndWithoutARowDoesNothing) {
  EXPECT_EQ(StagedBattle(Options).Right().AiStateContext->AiTableId(), kAi);
  Options.Context.TeamDatas[1].AiId = 99;
  EXPECT_EQ(Bot().AiTableId(), 99);
  Battle().RunSeconds(6);
  EXPECT_EQ(Right().Mana.TotalMana, 1000);
}

}  // namespace
}  // namespace velmor
