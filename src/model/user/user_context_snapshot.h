// The values of the account that screens and analytics compare before and after a change set.
#pragma once

#include "model/prior_entries.h"
#include "model/user/user_context.h"

namespace velmor {

struct UserContextSnapshot {
  int Gold = 0;
  int GemCash = 0;
  int GemEvent = 0;
  int Dust = 0;
  uint8_t Level = 0;
  uint8_t TierLevel = 0;
  int TierRating = 0;
  uint8_t MainTeamId = 0;  // 0 while the main summoner has no deck.
  int MainSummonerId = 0;
  int GuildId = 0;
  UserTutorial Tutorial{};
  PriorEntries<int, UserSummonerCard> SummonerCardsTracker;
  PriorEntries<int, UserChampionCard> ChampionCardsTracker;
  PriorEntries<uint8_t, uint64_t> SpellCardsTracker;
  PriorEntries<uint8_t, uint64_t> RunesTracker;
  PriorEntries<uint8_t, uint64_t> PlayerIconsTracker;
};

namespace UserExtensions {

// Reads the account as it is now, so take it before applying `tracker`.
UserContextSnapshot GetUserContextSnapshot(const TrackableUserContext& uc, const TrackableUserContextTracker& tracker);

}  // namespace UserExtensions
}  // namespace velmor
