/*
 * Scripts the way through a battle as calls on the driver. The usual order is to enter, wait for
 * the start, hand the side to the bot, wait for the result and go home; FightRankedByAutoPlay runs
 * all of it from Home. Battle throws when no battle is on the screen, so StartAutoPlay belongs
 * after WaitForStart.
 */
#include "support/launcher/battle_steps.h"

#include "app/application_component.h"
#include "battle/simulation/team/team_handler.h"
#include "battle_ui/flow/battle_entry.h"
#include "core/tasks/waits.h"
#include "data/rows/campaign.h"
#include "net/offline/offline_helper.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor::BattleSteps {

GameScene* Scene() { return dynamic_cast<GameScene*>(G::ActiveSceneObject()); }

UserGameController& Battle() {
  if (!Scene() || !Scene()->Controller) throw std::logic_error("No battle is on the screen");
  return *Scene()->Controller;
}

void EnterCampaign() {
  const Campaign& stage = *Campaign::Table().begin();
  OfflineHelper::PrepareCampaign(stage.Id, stage.MapTemplateName, GameModeType::Campaign);
  EnterBattle();
}

void OpenCampaignStages(Driver& driver) {
  driver.WaitAndTap("CampaignButton");
  driver.WaitFor("CampaignGroupSlot");
  // Online, Home collects donated cards a second after it first shows, and the request's indicator takes taps
  // meanwhile.
  driver.Wait(1);
  driver.WaitAndTap("CampaignGroupSlot");
  driver.WaitFor("CampaignSlot");
}

void WaitForStart(Driver& driver) {
  // The scene and its controller are checked first because Battle throws without them, and the
  // polling may begin before they exist.
  driver.StepUntil([] { return Scene() && Scene()->Controller && Battle().IsBattleStarted(); }, 30,
                   "the battle to start");
  driver.WaitUntilGone("GameStartDialog");
}

void StartAutoPlay() { Battle().Commands.SetAiActive(Battle().MyTeamHandler->Id, true); }

void WaitForResult(Driver& driver, float timeout) {
  driver.WaitFor("GameResultDialog", timeout);
  // The dialog can be there before its button may be pressed, so finding it is not enough.
  driver.StepUntil([&] { return driver.Get("GoHomeButton").Require<CustomButton>().Interactable; });
  driver.Wait(0.3f);
}

void GoHome(GameTest& game) {
  game.WaitAndTap("GoHomeButton");
  game.WaitForScene("MainScene");
}

bool LetGoOnTheBoxOfTheBackKey(Driver& driver, Vec2 card, Vec2 field, const std::string& question) {
  driver.TouchDown(card);
  driver.TouchMove(field, 0.3f);
  driver.Wait(0.2f);
  // Read before the back key, as the answer is about the drag up to then.
  const bool isHeld = driver.Sees("InputArea");
  driver.Back();
  driver.WaitFor(ByText(question));
  driver.Wait(0.5f);
  driver.TouchMove(driver.PointOf("MessageBoxDialog/SecondButton"), 0.3f);
  driver.TouchUp();
  driver.Wait(1);
  return isHeld;
}

void FightRankedByAutoPlay(GameTest& game) {
  game.WaitAndTap("StartButton");
  WaitForStart(game);
  StartAutoPlay();
  WaitForResult(game, kWholeBattle);
  GoHome(game);
}

// Longer than kWholeBattle, 1000 against 400 seconds, so it is still pending when a battle ends
// unless something stops it.
Task RunForAWhile() { co_await WaitForSeconds{1000}; }

}  // namespace velmor::BattleSteps
