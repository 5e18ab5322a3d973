// Reports every gain and spend of gold, gems and dust and every card gained. An event has one parameter for each group
// of reasons; the group of the reason that the server gave carries the amount, and the others carry 0.
#pragma once

#include <string_view>

#include "data/enums/server_data.h"
#include "model/user/user_context_snapshot.h"

namespace velmor::ResourceInfoCollector {

// `changeKeyName` is a member of the user's data. Any but "Gold", "Dust", "GemCash" and "GemEvent" sends nothing.
void SendResourceChangeEvent(std::string_view changeKeyName, int oldValue, int newValue, ResourceAnalyticsType reason);

void SendSummonerCardGainEvent(const TrackableDictionaryTracker<int, UserSummonerCard>& changes,
                               const UserContextSnapshot& before, ResourceAnalyticsType reason);
void SendChampionCardGainEvent(const TrackableDictionaryTracker<int, UserChampionCard>& changes,
                               const UserContextSnapshot& before, ResourceAnalyticsType reason);
// One event for each card, with its grade as a last parameter.
void SendSpellCardGainEvent(const TrackableDictionaryTracker<uint8_t, uint64_t>& changes,
                            const UserContextSnapshot& before, ResourceAnalyticsType reason);
void SendRuneGainEvent(const TrackableDictionaryTracker<uint8_t, uint64_t>& changes, const UserContextSnapshot& before,
                       ResourceAnalyticsType reason);

}  // namespace velmor::ResourceInfoCollector
