// What the server would do to an account for a request, as far as the offline game does it. Nothing here checks prices
// or limits. A card, deck, chest or row that is not there throws, possibly after part of the change has been made.
#pragma once

#include "data/rows/shop_product.h"
#include "data/rows/tutorial.h"
#include "model/chest_open_result.h"
#include "model/rules/achievements.h"
#include "model/user/user_context.h"
#include "protocol/messages/cards.h"

namespace velmor::LocalRules {

void ChangeUserName(TrackableUserContext& uc, const std::optional<std::string>& newName);
// Only one whose goal has been reached and whose reward is still there, as the server would refuse the others.
UserExtensions::ClaimedRewards ClaimAchievement(TrackableUserContext& uc, int achievementId);

void LevelUpSummonerCard(TrackableUserContext& uc, int cardId);
void LevelUpChampionCard(TrackableUserContext& uc, int cardId);
void MakeSpellCard(TrackableUserContext& uc, int cardId);
void MakeRune(TrackableUserContext& uc, int runeId);

void SetTeam(TrackableUserContext& uc, const PqSetTeam& change);
void AddTeam(TrackableUserContext& uc, const PqAddTeam& team);

void UnlockChest(TrackableUserContext& uc, int slotId);
ChestOpenResult OpenChest(TrackableUserContext& uc, int slotId);
// These two also complete the menu tutorial's open step.
void UnlockTutorialChest(TrackableUserContext& uc, int slotId);
ChestOpenResult OpenTutorialChest(TrackableUserContext& uc, int slotId);
int GetHonorChestId(const TrackableUserContext& uc);
ChestOpenResult OpenFreeChest(TrackableUserContext& uc);
ChestOpenResult OpenHonorChest(TrackableUserContext& uc);
// Into the first empty slot; lost when there is none.
void GiveLockedChest(TrackableUserContext& uc, int chestId);

// Money is not asked for.
void Pay(TrackableUserContext& uc, PaymentType paymentType, int price);
void GainProductGoods(TrackableUserContext& uc, const ShopProduct& product);
// What a package bought for money leaves behind besides its goods: a tier package is not offered again, and a
// festival package counts towards its limit.
void RecordCashPurchase(TrackableUserContext& uc, const ShopProduct& product);
// One of today's cards, at its discounted price.
void BuyCard(TrackableUserContext& uc, const ShopProduct& product, Goods card);
ChestOpenResult BuyChest(TrackableUserContext& uc, int chestId);

const TutorialDeck* FindTutorialDeck(UserTutorial stage);
// A stage's cards and chest.
void GrantTutorialItems(TrackableUserContext& uc, const TutorialDeck& stage);
void GrantTutorialGoldAndRating(TrackableUserContext& uc, const TutorialDeck& stage);
// Sets the flags. Finishing the battles starts the free and the honor chests.
void CompleteTutorial(TrackableUserContext& uc, UserTutorial steps);
// Completes the steps, with everything that playing them would have brought.
void ProgressTutorial(TrackableUserContext& uc, UserTutorial steps);

// The developer tools' grants.
void GainAnyChest(TrackableUserContext& uc, int slotId);
void GainFreeChestCount(TrackableUserContext& uc);

}  // namespace velmor::LocalRules
