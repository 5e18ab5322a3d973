#include "battle/simulation/units/parts/unit_health.h"
#include "support/tutorial/staged_lesson.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {
namespace {

using TeamHandlerTest = LessonTest;

// The time-out comes on the first whole second after the time is up, and the player's summoner must live to see it.
TEST_F(TeamHandlerTest, ThePlayersSummonerCannotDieBeforeTheTimeOut) {
  StagedLesson& lesson = Lesson();
  TutorialGameController& battle = lesson.Battle;
  UnitObject& mine = *battle.Player().Summoner;
  EXPECT_FALSE(battle.Computer().Summoner->CcState().IsImmortal);

  const bool isOver = lesson.RunUntil(
      [&] {
        mine.Health.UpdateHp(-100000, kNoId, 0, HpTextUpdateType::DefaultHit);
        return battle.IsBattleFinished();
      },
      static_cast<float>(battle.Context.LongestBattleSeconds() + 1));
  ASSERT_TRUE(isOver);
  EXPECT_EQ(battle.Context.BattleEndType, BattleEndType::Timeout);
  EXPECT_EQ(mine.Hp, 1);
}

}  // namespace
}  // namespace velmor
