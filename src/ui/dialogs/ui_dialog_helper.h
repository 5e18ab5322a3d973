// The ways into dialogs that several screens share: a card's own dialog, the announcements that wait on the main menu,
// the question for a rating, the way to the shop and a guild's details.
#pragma once

#include <functional>
#include <vector>

#include "data/enums/card_type.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

struct GuildMemberDigest;

namespace UiDialogHelper {

// A spell is described as the selected summoner would cast it.
UiDialogHandle ShowCardDialog(CardType cardType, int cardId, bool isInDeck, int selectedSummonerCardId = 0);

// Shows, one after another, whatever `G::MainContext()` has waiting and the daily reward. It stops at a chest, whose
// dialog calls this again as it closes.
void ShowMainSceneDialogs();

// Asks only when the player has nothing to collect, and no more than once a week.
void TryShowRatingDialog();

void ShowGoToGoldShopMessageBox();
void ShowGoToGemShopMessageBox();

// Fetches the members first.
void ShowGuildDetailDialog(int guildId);
void ShowGuildDetailDialog(int guildId, std::vector<GuildMemberDigest> guildMembers,
                           std::function<void()> completeAction = {});

UiDialogHandle ShowInvalidVersionDialogBox(std::function<void()> completeAction = {});
void OpenMarketUrl();

}  // namespace UiDialogHelper
}  // namespace velmor
