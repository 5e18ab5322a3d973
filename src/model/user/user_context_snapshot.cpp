/*
 * Gathers the account's values into one struct, to be compared with those after a change set.
 * Currencies, levels and ids are copied as they stand, while the card, rune and icon collections
 * go through GetPriorEntries together with the tracker.
 */
#include "model/user/user_context_snapshot.h"

namespace velmor::UserExtensions {

UserContextSnapshot GetUserContextSnapshot(const TrackableUserContext& uc, const TrackableUserContextTracker& tracker) {
  const UserData& user = *uc.User;
  // Null when the main summoner has no main deck, which becomes 0 below.
  const uint8_t* mainTeamId = uc.SummonerMainTeamMap.TryGetValue(user.MainSummonerId);
  // Designated initializers must follow the order in which UserContextSnapshot declares its
  // members, so a new one goes in the same position in both.
  return {.Gold = user.Gold,
          .GemCash = user.GemCash,
          .GemEvent = user.GemEvent,
          .Dust = user.Dust,
          .Level = user.Level,
          .TierLevel = user.TierLevel,
          .TierRating = user.TierRating,
          .MainTeamId = mainTeamId ? *mainTeamId : uint8_t{0},
          .MainSummonerId = user.MainSummonerId,
          .GuildId = user.GuildId,
          .Tutorial = user.Tutorial,
          .SummonerCardsTracker = GetPriorEntries(uc, tracker, &TrackableUserContext::SummonerCards),
          .ChampionCardsTracker = GetPriorEntries(uc, tracker, &TrackableUserContext::ChampionCards),
          .SpellCardsTracker = GetPriorEntries(uc, tracker, &TrackableUserContext::SpellCards),
          .RunesTracker = GetPriorEntries(uc, tracker, &TrackableUserContext::Runes),
          .PlayerIconsTracker = GetPriorEntries(uc, tracker, &TrackableUserContext::PlayerIcons)};
}

}  // namespace velmor::UserExtensions
