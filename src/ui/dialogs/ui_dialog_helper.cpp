/*
 * Opens dialogs with the arguments they need and acts on how they close. Card dialogs get the
 * user's own level looked up first, and a guild's details wait for a request before they open.
 * What follows a dialog hangs on its handle's `Hidden`, so these functions return at once and the
 * rest runs when the dialog has gone.
 */
#include "ui/dialogs/ui_dialog_helper.h"

#include "battle/skills/spell_cards.h"
#include "core/locale/nls.h"
#include "core/log.h"
#include "data/rows/spell_card.h"
#include "engine/scene/engine.h"
#include "net/requests/families/guild_task_processor.h"
#include "net/session/session.h"
#include "ui/dialogs/arguments/card_info.h"
#include "ui/dialogs/arguments/guild.h"
#include "ui/dialogs/arguments/shop.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/navigation/page_navigator.h"

namespace velmor::UiDialogHelper {
namespace {

constexpr Logger kLog("G");

// A card the user does not own has no entry and counts as level 0.
template <class Cards>
int LevelOwned(const Cards& cards, int cardId) {
  const UserCard* card = cards.TryGetValue(cardId);
  return card ? card->Level : 0;
}

// The box is out of the manager's list by the time this action runs, so `HideAllModals` meets only
// the other dialogs. Closed with the back key, the box has no result, which is not `Yes`, and
// nothing happens. The navigator is asked for only then, as the page may have changed while the
// question stood.
void OfferShop(std::string question, int tab) {
  G::UiManager()
      .ShowMessageBox(MessageCaption::Notice, std::move(question), QuestionType::YesNo)
      .Hidden([tab](const UiDialogHandle& box) {
        PageNavigator* navigator = G::ActivePageNavigator();
        if (box.Result<QuestionResult>() != QuestionResult::Yes || !navigator) return;
        G::UiManager().HideAllModals();
        navigator->GoTo(ShopPageArgument::kPageName, ShopPageArgument{tab});
      });
}

// When the request brings no members, no dialog opens.
Task ProcessShowGuildDetailDialog(int guildId) {
  auto members = co_await GuildTaskProcessor::ProcessGetGuildMemberDigest(guildId);
  if (members) ShowGuildDetailDialog(guildId, std::move(*members));
}

}  // namespace

UiDialogHandle ShowCardDialog(CardType cardType, int cardId, bool isInDeck, int selectedSummonerCardId) {
  UiManager& ui = G::UiManager();
  const TrackableUserContext& uc = G::Uc();
  switch (cardType) {
    case CardType::Summoner:
      return ui.ShowPopup("SummonerCardInfoDialog",
                          SummonerCardInfoDialogArgument{cardId, LevelOwned(uc.SummonerCards, cardId)});
    case CardType::Champion:
      return ui.ShowPopup("ChampionCardInfoDialog",
                          ChampionCardInfoDialogArgument{cardId, LevelOwned(uc.ChampionCards, cardId), isInDeck});
    // The template depends on the spell's own row, and the level passed is the summoner's, not the
    // spell's.
    case CardType::Spell:
      return ui.ShowPopup(std::string(GetSpellInfoDialogTemplateName(SpellCard::Table()[cardId])),
                          SpellInfoDialogArgument{cardId, selectedSummonerCardId,
                                                  LevelOwned(uc.SummonerCards, selectedSummonerCardId), isInDeck});
    case CardType::Rune:
      return ui.ShowPopup("RuneInfoDialog", RuneInfoDialogArgument{cardId, isInDeck});
  }
  // Reached only by a card type outside the four above; the caller gets a handle that is already
  // over.
  return {};
}

void ShowGoToGoldShopMessageBox() {
  OfferShop(Nls::Str("골드가 부족합니다.\n상점으로 이동하시겠습니까?"), ShopPageArgument::kGoldTab);
}

void ShowGoToGemShopMessageBox() {
  OfferShop(Nls::Str("보석이 부족합니다.\n상점으로 이동하시겠습니까?"), ShopPageArgument::kGemTab);
}

void ShowGuildDetailDialog(int guildId) { G::AppTasks().Start(ProcessShowGuildDetailDialog(guildId)); }

void ShowGuildDetailDialog(int guildId, std::vector<GuildMemberDigest> guildMembers,
                           std::function<void()> completeAction) {
  const UiDialogHandle dialog =
      G::UiManager().ShowPopup("GuildDetailDialog", GuildDetailDialogArgument{guildId, std::move(guildMembers)});
  // An empty function must not be wrapped, since calling it would throw when the dialog closes.
  if (completeAction) {
    dialog.Hidden([completeAction = std::move(completeAction)](const UiDialogHandle&) { completeAction(); });
  }
}

// The returned handle's `Hidden` is already in use here. A caller that sets its own replaces this
// one, so what should follow belongs in `completeAction`.
UiDialogHandle ShowInvalidVersionDialogBox(std::function<void()> completeAction) {
  return G::UiManager()
      .ShowMessageBox(MessageCaption::Notice, Nls::Str(Communicator::StopReasonType::InvalidVersion), QuestionType::Ok)
      .Hidden([completeAction = std::move(completeAction)](const UiDialogHandle&) {
        OpenMarketUrl();
        if (completeAction) completeAction();
      });
}

void OpenMarketUrl() { kLog.Info("The desktop edition has no store page to open."); }

}  // namespace velmor::UiDialogHelper
