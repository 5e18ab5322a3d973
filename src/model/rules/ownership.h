// What the player owns, and whether they may gain or upgrade something. The checks never change the account.
#pragma once

#include "data/enums/result_code.h"
#include "data/goods/prob_item.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

inline bool HasSummonerCard(const TrackableUserContext& uc, int id) { return uc.SummonerCards.ContainsKey(id); }
inline bool HasChampionCard(const TrackableUserContext& uc, int id) { return uc.ChampionCards.ContainsKey(id); }
inline bool HasSpellCard(const TrackableUserContext& uc, int id) { return HasIdFlag(uc.SpellCards, id); }
inline bool HasRune(const TrackableUserContext& uc, int id) { return HasIdFlag(uc.Runes, id); }
inline bool HasPlayerIcon(const TrackableUserContext& uc, int id) { return HasIdFlag(uc.PlayerIcons, id); }

inline int OwnSummonerCardCount(const TrackableUserContext& uc) { return uc.SummonerCards.Count(); }
inline int OwnChampionCardCount(const TrackableUserContext& uc) { return uc.ChampionCards.Count(); }
inline int OwnSpellCardCount(const TrackableUserContext& uc) { return CountIdFlags(uc.SpellCards); }
inline int OwnRuneCount(const TrackableUserContext& uc) { return CountIdFlags(uc.Runes); }

// Reaching a cap exactly is allowed.
ResultCode CheckGainGoods(const TrackableUserContext& uc, Goods goods);
// The first refusal, each of the goods being checked on its own.
ResultCode CheckGainGoods(const TrackableUserContext& uc, std::span<const Goods> goodsList);
// Whether this is a spell, rune or icon that the player has already, and would get dust for.
bool CheckGrindedReward(const TrackableUserContext& uc, Goods goods);

ResultCode CheckSummonerCardUpgradable(const TrackableUserContext& uc, int summonerCardId);
ResultCode CheckChampionCardUpgradable(const TrackableUserContext& uc, int championCardId);

// For each of the listed cards that the player has, the copies they have ever gained.
std::map<int, int> GetGainedSummonerCardCountMap(const TrackableUserContext& uc, std::span<const ProbItem> items);
std::map<int, int> GetGainedChampionCardCountMap(const TrackableUserContext& uc, std::span<const ProbItem> items);

}  // namespace velmor::UserExtensions
