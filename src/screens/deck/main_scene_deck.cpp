/*
 * Opens the deck page on the requested tab and hands the tab controller a fresh EditedDeck as the
 * tabs' parameter. When the main summoner changes, it makes another one and passes that on, since
 * an EditedDeck stays with the team id it was created with. The badges are counted from the main
 * team in the account, which an edit reaches at once, and not from the EditedDeck.
 */
#include "screens/deck/main_scene_deck.h"

#include "core/events/event_system.h"
#include "model/events/user_events.h"
#include "model/player_state.h"
#include "model/rules/decks.h"
#include "screens/deck/edited_deck.h"
#include "screens/main/main_scene.h"
#include "screens/main/summoner_model_manager.h"
#include "ui/badges/badge_context.h"

namespace velmor {

void MainScene_Deck::OnPageShow(const std::any& parameter) {
  PageItem::OnPageShow(parameter);
  // An empty parameter gives the overview with the figure shown. A value of a type other than
  // Argument makes any_cast throw.
  const Argument argument = parameter.has_value() ? std::any_cast<Argument>(parameter) : Argument{};
  TabController->SelectTab(argument.PageIndex, std::make_shared<EditedDeck>());
  if (!argument.HideModel) G::SummonerModelManager().ShiftAndShow(true);
  RefreshBadge();
}

void MainScene_Deck::OnPageHide(bool onDestroy) {
  PageItem::OnPageHide(onDestroy);
  TabController->NotifyHide(onDestroy);
}

void MainScene_Deck::OnEnable() {
  CardPage::OnEnable();
  G::EventSystem().RegisterListener<UserMainSummonerChangeEvent>(this, &MainScene_Deck::OnMainSummonerChanged);
}

void MainScene_Deck::OnDisable() {
  CardPage::OnDisable();
  G::EventSystem().UnregisterListenerAll(this);
}

void MainScene_Deck::RefreshBadge() {
  const BadgeContext& badges = G::BadgeContext();
  const UserTeam team = UserExtensions::GetMainTeam(G::Uc());
  const auto& buttons = TabController->TabButtons;
  buttons[OverviewTabIndex]->RefreshBadge(badges.GetNewCardCountGroupByCardType(CardType::Summoner),
                                          BadgeContext::GetUpgradableCardCountInUserTeam(team));
  buttons[ChampionTabIndex]->RefreshBadge(badges.GetNewCardCountGroupByCardType(CardType::Champion),
                                          BadgeContext::GetUpgradableCardCountGroupByCardType(CardType::Champion));
  // Which new spells count depends on the team's summoner, unlike the champion and rune badges,
  // which go by card type alone.
  buttons[SpellTabIndex]->RefreshBadge(badges.GetNewSpellCardCountGroupBySummoner(team.SummonerCardId, false));
  buttons[RuneTabIndex]->RefreshBadge(badges.GetNewCardCountGroupByCardType(CardType::Rune));
}

void MainScene_Deck::OnMainSummonerChanged() {
  // The new deck is read from the account here, so the account must already hold the new main team
  // when the event is raised.
  TabController->SetTabParameter(std::make_shared<EditedDeck>());
  G::BadgeContext().RefreshBadgeForNewCards(CardType::Summoner);
}

}  // namespace velmor
