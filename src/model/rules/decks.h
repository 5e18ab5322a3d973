// Every summoner that the player owns has three decks, one of which is its main deck. The main deck of the main
// summoner is the one taken into battle.
#pragma once

#include "data/enums/result_code.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

inline constexpr int kTeamsPerSummoner = 3;

// `number` counts from 1. The ids are the server's, and summoners whose ids end in the same digit share them.
constexpr uint8_t MakeTeamId(int summonerCardId, int number) {
  return static_cast<uint8_t>(summonerCardId % 10 * 10 + number);
}

// Both throw std::out_of_range while the main summoner has no deck.
inline uint8_t GetMainTeamId(const TrackableUserContext& uc) { return uc.SummonerMainTeamMap[uc.User->MainSummonerId]; }
inline UserTeam GetMainTeam(const TrackableUserContext& uc) { return uc.Teams[GetMainTeamId(uc)]; }

// A nameless deck with the main deck's champions and runes.
UserTeam BuildUserTeam(const TrackableUserContext& uc, int summonerCardId, std::span<const int> spellCardIds);
// Makes `team` all three decks of its summoner, and the first of them the main one.
void InitSummonerTeamSettings(TrackableUserContext& uc, UserTeam team);

// Fill the main deck's empty slots, and give the result to every deck of the summoner. An ultimate replaces slot 0.
void AddSpellCardIdsToSummonerTeamsForTutorial(TrackableUserContext& uc, int summonerCardId,
                                               std::span<const int> spellCardIds);
void AddChampionCardIdsToSummonerTeamsForTutorial(TrackableUserContext& uc, int summonerCardId,
                                                  std::span<const int> championCardIds);

ResultCode CanEquipRune(const TrackableUserContext& uc, int slotIndex, int runeId);

}  // namespace velmor::UserExtensions
