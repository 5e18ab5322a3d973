#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/records/json_helper.h"
#include "support/core/log_capture.h"
#include "support/tutorial/staged_lesson.h"
#include "tutorial/script/tutorial_actions.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {
namespace {

using namespace staged;

class TriggerActionsTest : public LessonTest {
 protected:
  // One action, as in the trigger table, at once. Gives its end tick, if it takes time.
  std::optional<int> Do(std::string_view action) {
    const auto record = JsonHelper::DeserializeObject<std::shared_ptr<const TutorialTriggerAction>>(action);
    return DoTutorialTriggeredAction(Lesson().Battle, *record);
  }
  void Once(std::string_view actions) { Row(fmt::format(R"({{"TriggerType": "Once", "Actions": [{}]}})", actions)); }
};

// Timed from the battle's counter, which is one ahead of the tick while the script runs.
TEST_F(TriggerActionsTest, EndsWhenWhatItShowsIsOver) {
  const int counter = Lesson().Battle.Clock.GameControlTick;
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionGuideNarration", "AniTime": 2, "DelayTime": 1})"), counter + 90);
  // 8.3 s, though the two floats add up to a little less.
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionGuideNarration", "AniTime": 2.1, "DelayTime": 6.2})"), counter + 249);
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionGuideTextBox", "AniTime": 1, "FadeOutTime": 0.5})"), counter + 45);
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionGuideMapScroll", "AniTime": 0.5, "Count": 3})"), counter + 45);
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionAiSpawnChampion", "PositionType": "AiGuardTower"})"), counter + 15);
  EXPECT_EQ(Do(R"({"$type": "TutorialTriggerActionHideUi", "UiTypes": ["Spell"]})"), std::nullopt);
}

// A bar is 100 points here, and a side holds at most 10.
TEST_F(TriggerActionsTest, GivesManaInBarsUpToTheMost) {
  TeamHandler& player = Lesson().Battle.Player();
  player.Mana.TotalMana = 500;
  Do(R"({"$type": "TutorialTriggerActionChargeSpellMana", "Value": 1.5})");
  EXPECT_EQ(player.Mana.TotalMana, 650);
  Do(R"({"$type": "TutorialTriggerActionChargeSpellMana", "Value": 9})");
  EXPECT_EQ(player.Mana.TotalMana, 1000);
}

struct CastLog : GameControlListener {
  std::vector<int> Spells;
  void OnSpellCardCasted(int, int spellCardId, int, bool isAlly, Vec3) override {
    if (!isAlly) Spells.push_back(spellCardId);
  }
};

// While its bot is off, the computer casts what the script says from its whole deck, free and with its hand untouched.
// With the bot on, only from its hand.
TEST_F(TriggerActionsTest, CastsForTheComputerFromItsDeckWhileItsBotIsOff) {
  TutorialGameController& battle = Lesson().Battle;
  TeamHandler& computer = battle.Computer();
  CastLog casts;
  battle.AddListener(casts);
  const std::vector<BattleSpellCard*> hand = computer.Deck.BattleSpellCards;
  computer.Mana.TotalMana = 0;
  Do(fmt::format(R"({{"$type": "TutorialTriggerActionAiCastSpell", "SpellId": {}, "PositionType": "AiGuardTower"}})",
                 kBlastThree));
  Lesson().RunSeconds(1);
  EXPECT_THAT(casts.Spells, testing::ElementsAre(kBlastThree));
  EXPECT_EQ(computer.Deck.BattleSpellCards, hand);
  EXPECT_GT(computer.Mana.TotalMana, 0);

  Do(R"({"$type": "TutorialTriggerActionAiActive", "Active": true})");
  Do(fmt::format(R"({{"$type": "TutorialTriggerActionAiCastSpell", "SpellId": {}, "PositionType": "AiGuardTower"}})",
                 kBlastFour));
  Lesson().RunSeconds(1);
  EXPECT_THAT(casts.Spells, testing::ElementsAre(kBlastThree));
  battle.RemoveListener(casts);
}

// The computer's moves are made next to its towers, and a script that says otherwise is wrong.
TEST_F(TriggerActionsTest, RefusesTheComputerAnyOtherPlace) {
  Once(fmt::format(R"({{"$type": "TutorialTriggerActionAiCastSpell", "SpellId": {}, "PositionType": "GuardTower"}},
                      {{"$type": "TutorialTriggerActionAiSpawnChampion", "PositionType": "EnemyChampion"}})",
                   kBlast));
  ExpectError("Invalid SpellPositionType in AiTriggerAction: GuardTower");
  ExpectError("Invalid spawnPositionType in AiTriggerAction: EnemyChampion");
  StagedLesson& lesson = Lesson();
  lesson.RunSeconds(1);
  EXPECT_TRUE(lesson.Battle.Units.FindAliveUnits(TeamSide::PlayerRight, UnitObjectTypeFlag::Champion).empty());
}

TEST_F(TriggerActionsTest, SpawnsForTheComputerOnlyAChampionThatIsFree) {
  Once(R"({"$type": "TutorialTriggerActionAiSpawnChampion", "PositionType": "AiGuardTower", "Offset": 2})");
  for (const bool allOnTheField : {false, true}) {
    SCOPED_TRACE(allOnTheField ? "all on the field" : "free");
    StagedLesson lesson(Script(), Options);
    TeamHandler& computer = lesson.Battle.Computer();
    if (allOnTheField) {
      int id = 900;
      for (BattleChampionCard& card : computer.BattleChampionCards)
        computer.SpawnChampion(card, ++id, {15, 0, 5}, nullptr);
    }
    lesson.Start();
    lesson.RunSeconds(1);
    EXPECT_EQ(lesson.Battle.Units.FindAliveUnits(TeamSide::PlayerRight, UnitObjectTypeFlag::Champion).size(),
              allOnTheField ? computer.BattleChampionCards.size() : 1);
  }
}

// A second boost takes the place of the first, on both sides, and on champions that are not on the field or whose
// skill comes only with a grade.
TEST_F(TriggerActionsTest, ReplacesTheSkillChargeBoost) {
  Content.Data.Rule().EnableActiveSkillFromThisChampionGrade = 2;
  Once(R"({"$type": "TutorialTriggerActionActiveSkillChargeSpeedBuff", "Value": 0.5})");
  Row(R"({"TriggerType": "Once", "Conditions": [{"$type": "TutorialTriggerConditionPlayTime", "CheckTime": 1}],
          "Actions": [{"$type": "TutorialTriggerActionActiveSkillChargeSpeedBuff", "Value": 0.25}]})");
  StagedLesson& lesson = Lesson();
  const auto speeds = [&] {
    std::vector<float> all;
    for (const TeamHandler* team : {&lesson.Battle.Player(), &lesson.Battle.Computer()}) {
      for (const BattleChampionCard& card : team->BattleChampionCards)
        all.push_back(card.Champion.GetStatusValue(StatusType::SkillChargeSpeed));
    }
    return all;
  };
  lesson.Run(1);
  EXPECT_THAT(speeds(), testing::Each(testing::FloatEq(1.5f)));
  lesson.RunSeconds(2);
  EXPECT_THAT(speeds(), testing::Each(testing::FloatEq(1.25f)));

  // And it comes onto the field with them.
  TeamHandler& player = lesson.Battle.Player();
  player.SpawnChampion(player.BattleChampionCards.front(), 900, {-15, 0, 5}, nullptr);
  lesson.Run(1);
  EXPECT_FLOAT_EQ(player.BattleChampionCards.front().Champion.GetStatusValue(StatusType::SkillChargeSpeed), 1.25f);
}

}  // namespace
}  // namespace velmor
