/*
 * Drives one campaign battle in an offline session from loading dialog to home screen, checking
 * what is shown at each stage. The bot plays the battle, so the winner is not known beforehand.
 * The outcome is read from the game context once the result appears, and later checks are chosen
 * by it.
 */
#include "battle/simulation/team/team_handler.h"
#include "engine/audio/audio_player.h"
#include "net/session/session.h"
#include "support/launcher/battle_steps.h"

namespace velmor {
namespace {

using namespace BattleSteps;

class OfflineBattleTest : public GameTest {
 protected:
  OfflineBattleTest() { StartOffline({.Rich = true}); }
};

TEST_F(OfflineBattleTest, GoesFromTheLoadingDialogThroughPlayToTheResultAndHome) {
  EnterCampaign();
  WaitFor("GameLoadingDialog");
  Wait(1.2f);
  // The checks below still read the loading dialog, so this press must not close it.
  Back();
  Screenshot("battle_loading");
  EXPECT_EQ(TextOf("Ally/GroupProfile/Nickname"), G::Uc().User->Name);
  EXPECT_TRUE(Sees("Ally/GroupProfile/Rating"));
  EXPECT_FALSE(Sees("Enemy/GroupProfile/Rating"));
  // With no rating beside it, the stage's name takes the rating's room.
  EXPECT_FALSE(RectOf("Ally/GroupProfile/Names").Overlaps(RectOf("Ally/GroupProfile/Rating")));
  // Compares offsets within the panel: the enemy's names must start closer to its left edge than
  // one rating's width.
  EXPECT_LT(RectOf("Enemy/GroupProfile/Names").X - RectOf("Enemy/GroupProfile").X,
            RectOf("Ally/GroupProfile/Rating").Width);

  WaitFor("BattleStart", 20);
  Wait(0.6f);
  Screenshot("battle_start");
  EXPECT_FALSE(Sees("GameLoadingDialog"));
  WaitForStart(*this);
  EXPECT_EQ(G::Audio().CurrentMusicId(), "BGM_Battle");

  // An offline player may hand the battle to the bot, but the developer's options are not for a public build.
  EXPECT_FALSE(Sees("DevGameSceneOption/OptionButton"));
  WaitAndTap("DevGameSceneOption/AutoPlayButton");
  StepUntil([] { return Battle().MyTeamHandler->IsAiActive(); }, 2, "the bot to take over");
  Wait(20);
  Screenshot("battle_running");
  WaitForResult(*this, kWholeBattle);
  Screenshot("battle_result");
  const GameContext& context = G::GameContext();
  // Stops here without a winner, since hasWon could not tell a defeat from an undecided battle.
  ASSERT_NE(context.WinnerSide, TeamSide::None);
  const bool hasWon = context.WinnerSide == context.MyTeamSide;
  EXPECT_TRUE(Sees(hasWon ? "Victory" : "Defeat"));
  EXPECT_NE(TextOf(hasWon ? "Ally/Score" : "Enemy/Score"), "0");
  EXPECT_FALSE(Sees("PlayAgainButton"));

  WaitAndTap("DeckDetailButton");
  WaitAndTap("AllyTab");
  Wait(0.5f);
  Screenshot("battle_decks");
  EXPECT_EQ(Get("AllyPage/Cardslots").ChildCount(), 12);
  // The deck page covers the banner, and going back must return to the result instead of leaving
  // it.
  EXPECT_FALSE(Sees(hasWon ? "Victory" : "Defeat"));
  Back();
  WaitFor(hasWon ? "Victory" : "Defeat");

  GoHome(*this);
  EXPECT_FALSE(Sees("GameResultDialog"));
}

}  // namespace
}  // namespace velmor
