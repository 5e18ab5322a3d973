// Whole sets of cards given at once: to a new account, for a tutorial battle, or by the developer tools.
#pragma once

#include "model/user/user_context.h"

namespace velmor::UserExtensions {

// The single values that a new account starts with, from the first row of `InitUser`.
UserData MakeInitialUserData(std::string name);
// Gives whatever the starting deck names, and makes it the main deck.
void InitMainTeam(TrackableUserContext& uc, const UserTeam& userTeam);
// The icon that a new account wears, and the default icons, which are everybody's from the start.
void UnlockStartingPlayerIcons(TrackableUserContext& uc);

// Give the cards and put them into the summoner's decks. An empty list changes nothing.
void UnlockSpellCardsForTutorial(TrackableUserContext& uc, int summonerCardId, std::span<const int> spellCardIds);
void AddChampionCardsForTutorial(TrackableUserContext& uc, int summonerCardId, std::span<const int> championCardIds);

// Every summoner and champion, and every enabled spell and rune.
void GainAllItems(TrackableUserContext& uc);

}  // namespace velmor::UserExtensions
