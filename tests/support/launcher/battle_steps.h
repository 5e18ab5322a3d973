// The steps into, through and out of a battle, for any test that drives the whole game.
#pragma once

#include "battle_ui/flow/game_scene.h"
#include "support/launcher/game_test.h"

namespace velmor::BattleSteps {

// Longer than any battle lasts, in game seconds.
inline constexpr float kWholeBattle = 400;

// Null outside a battle or a replay.
GameScene* Scene();
UserGameController& Battle();

// The first stage of the campaign, for an offline player.
void EnterCampaign();
// From Home to the stage list of the first campaign group.
void OpenCampaignStages(Driver& driver);
// Until the battle runs and its banner has gone.
void WaitForStart(Driver& driver);
// Lets the bot play the local side.
void StartAutoPlay();
// Until the buttons of the result can be used.
void WaitForResult(Driver& driver, float timeout = Driver::kPatience);
void GoHome(GameTest& game);
// Takes up the card at `card` and drags it onto `field`; still holding it, presses the back key, and once the box that
// asks `question` is there moves onto its No and lets go. False when no card was up before the key.
bool LetGoOnTheBoxOfTheBackKey(Driver& driver, Vec2 card, Vec2 field, const std::string& question);
// From Home, a ranked battle the bot plays for the player to its end, and back Home.
void FightRankedByAutoPlay(GameTest& game);
// Work that the application runs for whatever is on the screen, and that no change of screen stops by itself. Started
// on `G::AppTasks()`, it shows whether the way out of a battle stops that work.
Task RunForAWhile();

}  // namespace velmor::BattleSteps
