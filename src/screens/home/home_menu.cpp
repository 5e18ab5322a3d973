/*
 * Decides which of the home page's buttons are open, dims the others and keeps the badges up to
 * date. WhyLocked is asked by UpdateMenu for the dimming and again at the click, so a button that
 * has opened since it was drawn already works. The badges follow BadgeContext's events from
 * OnCreate on, and RefreshBadge redraws them all at once.
 */
#include "screens/home/home_menu.h"

#include "core/locale/nls.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/canvas.h"
#include "model/player_state.h"
#include "model/user_extensions.h"
#include "net/session/session.h"
#include "screens/main/offline_refusal.h"
#include "screens/main/training.h"
#include "ui/badges/badge_context.h"
#include "ui/badges/badge_ui_accessor.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

constexpr float kLockedAlpha = 0.4f;

// None when the page is open to the player.
std::optional<std::string> WhyLocked(std::string_view page) {
  if (page == "Deck" || page == "Collection") {
    if (UserExtensions::IsTutorialCompleted(G::Uc(), UserTutorial::InGameTutorialStage1)) return std::nullopt;
    return Nls::Str("첫번째 훈련에서 승리하세요.");
  }
  // Asked before the training, so that an offline player isn't sent to win battles for a page that
  // would stay closed anyway.
  if (page == "Social" && G::OfflineMode()) return OfflineUnavailableText();
  if (!HasFinishedTraining()) return Nls::Str("모든 훈련에서 승리하세요.");
  if (page == "Social" && !UserExtensions::IsSocialContentsUnlocked(G::Uc())) {
    return Nls::Format("{0}이상의 유저 레벨이 필요합니다.", GameRule::Data().UserLevelForGuildMenuUnlock);
  }
  return std::nullopt;
}

}  // namespace

void HomeMenu::OnCreate() {
  BadgeContext& badges = G::BadgeContext();
  badges.OnRefreshBadgeOnDeckMenu.Add(this, &HomeMenu::RefreshBadgeOnCardMenus);
  badges.OnRefreshBadgeOnCardCountUis.Add(this, &HomeMenu::RefreshBadgeOnCardMenus);
  badges.OnRefreshBadgeOnSocialMenu.Add(this, &HomeMenu::RefreshBadgeOnSocialMenu);
  badges.OnRefreshBadgeOnShopMenu.Add(this, &HomeMenu::RefreshBadgeOnShopMenu);
  badges.OnRefreshBadgeOnCampaignCountUis.Add(this, &HomeMenu::RefreshBadgeOnCampaignMenu);
}

void HomeMenu::UpdateMenu() {
  // Each name is also the start of a node's name, "Deck" giving "DeckButton", so the list has to
  // match the scene. Only the alpha changes: a locked button still takes clicks, to say why.
  for (const std::string page : {"Deck", "Collection", "Social", "Shop", "Campaign"}) {
    GetNode().At(page + "Button").Require<CanvasGroup>().Alpha = WhyLocked(page) ? kLockedAlpha : 1;
  }
}

void HomeMenu::OnMenuButtonClicked(const std::string& pageName) {
  if (const auto reason = WhyLocked(pageName)) {
    G::UiManager().ShowSimpleMessageBox(*reason);
  } else {
    G::ActivePageNavigator()->GoTo(pageName);
  }
}

void HomeMenu::RefreshBadge() {
  RefreshBadgeOnCardMenus();
  RefreshBadgeOnSocialMenu();
  RefreshBadgeOnShopMenu();
  RefreshBadgeOnCampaignMenu();
}

void HomeMenu::RefreshBadgeOnCardMenus() {
  const BadgeContext& badges = G::BadgeContext();
  CollectionButton_Badge->ShowCounts(badges.GetAllNewCardCount(), badges.GetAllUpgradableCardCount());

  // The deck's badge leaves out the other summoners' spells and upgrades.
  const UserTeam team = UserExtensions::GetMainTeam(G::Uc());
  // All new cards, less every new spell, plus the main summoner's own: with 7 new cards, 4 of them
  // spells and 1 of those the summoner's, 7 - 4 + 1 gives 4.
  DeckButton_Badge->ShowCounts(badges.GetAllNewCardCount() - badges.GetNewCardCountGroupByCardType(CardType::Spell) +
                                   badges.GetNewSpellCardCountGroupBySummoner(team.SummonerCardId, false),
                               badges.GetUpgradableCardCountInUserTeamGroupByCardType(team, CardType::Summoner) +
                                   badges.GetUpgradableCardCountGroupByCardType(CardType::Champion));
}

void HomeMenu::RefreshBadgeOnSocialMenu() {
  // Comes before the guild check, so the new badge also reaches a player without a guild, whose id
  // is below 1.
  if (G::BadgeContext().ShowNewBadgeOnGuildMenu()) {
    SocialButton_Badge->SetRedNewBadge();
    SocialButton_Badge->SetActive(true);
  } else if (G::Uc().User->GuildId < 1) {
    SocialButton_Badge->SetActive(false);
  } else {
    SocialButton_Badge->ShowCounts(G::BadgeContext().NewGuildRequestCount(),
                                   UserExtensions::CheckCanRequestDonation(G::Uc()) ? 1 : 0);
  }
}

void HomeMenu::RefreshBadgeOnShopMenu() {
  const int products = G::BadgeContext().NewSpecialProductCount();
  if (products > 0) {
    ShopButton_Badge->SetRedNumberBadgeWithAdditionalText(products);
  } else {
    ShopButton_Badge->SetRedNewBadge();
  }
  // Visibility is settled last, for both looks: with no products and nothing new, the badge has
  // been given the new look but is hidden.
  ShopButton_Badge->SetActive(HasFinishedTraining() && (products > 0 || G::BadgeContext().ShowNewBadgeOnShopMenu()));
}

void HomeMenu::RefreshBadgeOnCampaignMenu() {
  // Passes 0 until the training is done, because WhyLocked keeps the campaign page closed until
  // then.
  CampaignButton_Badge->ShowCounts(0, HasFinishedTraining() ? G::BadgeContext().GetAllUnlockedCampaignCount() : 0);
}

}  // namespace velmor
