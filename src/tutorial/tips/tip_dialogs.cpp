/*
 * Fills in the tip dialogs as they are shown, looking every text up by id in the tutorial's text
 * table. The champion and spell dialogs take their text ids from the script action passed as the
 * argument; the spell dialog also goes back to the last completed lesson to find its card. The
 * dust dialog takes nothing and only leads on to the spell deck.
 */
#include "tutorial/tips/tip_dialogs.h"

#include "data/rows/tutorial.h"
#include "data/rows/tutorial_trigger.h"
#include "data/rules/game_rule.h"
#include "data/rules/tutorial_sequence.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "net/offline/local_rules.h"
#include "screens/deck/main_scene_deck.h"
#include "ui/cards/simple_card_slots.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

const std::string& TextOf(int textId) { return TutorialText::Table()[textId].Text; }

}  // namespace

void TutorialGuideTipDialog::SetTitleAndCloseButtonText(int titleTextId) {
  Title->Text = TextOf(titleTextId);
  CloseButton_Text->Text = TextOf(GameRule::Data().TutorialTipDialogCloseButtonTextId);
}

void TutorialChampionTipDialog::OnShow(const std::any& param) {
  const auto& action = ArgumentOf<TutorialTriggerActionChampionTipDlg>(param);
  SetTitleAndCloseButtonText(action.MainTitleTextId);
  SubTitle->Text = TextOf(action.SubTitleTextId);
  // The action has to carry at least two balloon texts, because at() throws on a shorter list.
  BalloonFirst_Text->Text = TextOf(action.BalloonTipTextIds.at(0));
  BalloonSecond_Text->Text = TextOf(action.BalloonTipTextIds.at(1));
}

void TutorialSpellTipDialog::OnShow(const std::any& param) {
  SetTitleAndCloseButtonText(ArgumentOf<TutorialTriggerActionSpellTipDlg>(param).MainTitleTextId);
  const UserTutorial stage = TutorialSequenceManager::GetLastCompletedInGameTutorial(G::Uc().User->Tutorial);
  const TutorialDeck* lesson = LocalRules::FindTutorialDeck(stage);
  const bool hasSpell = lesson && !lesson->UnlockSpellCardIds.empty();
  SpellCardSlot->SetActive(hasSpell);
  // Leaving here keeps front() from running on a missing lesson or an empty list.
  if (!hasSpell) return Hide();
  SpellCardSlot->SetAsync(lesson->UnlockSpellCardIds.front());
}

void TutorialDustTipDialog::OnGoToSpellDeck() {
  // Only the main scene has pages.
  if (PageNavigator* pages = G::ActivePageNavigator())
    pages->GoTo("Deck", MainScene_Deck::Argument{.PageIndex = MainScene_Deck::SpellTabIndex, .HideModel = true});
  // Closes even where there was no navigator to change the page with.
  Hide();
}

}  // namespace velmor
