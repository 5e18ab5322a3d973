// The rules that change what the player owns. They refuse nothing: ask `CheckGainGoods` first. A currency that would
// pass its cap is cut down to it.
#pragma once

#include "model/chest_open_result.h"
#include "model/user/user_context.h"

namespace velmor::UserExtensions {

// What a list of goods turned out to be.
struct GainedGoods {
  std::vector<Goods> Rewards;  // Everything but the chests.
  std::vector<ChestOpenResult> ChestOpenResults;
};

// A chest is opened at once. `gainByShop` makes gems count as bought. Throws std::out_of_range for a type that cannot
// be gained.
GainedGoods GainGoods(TrackableUserContext& uc, Goods goods, bool gainByShop = false);
GainedGoods GainGoods(TrackableUserContext& uc, std::span<const Goods> goodsList, bool gainByShop = false);
// A reward that fails its check is lost whole, as on the server. The duplicates turn into dust.
void ApplyRewards(TrackableUserContext& uc, std::span<const Goods> rewards, std::span<const Goods> grindedRewards);
ChestOpenResult GainChest(TrackableUserContext& uc, int chestId);

// With the flag, a new summoner brings its basic spells and three decks made from the main deck.
void GainSummonerCard(TrackableUserContext& uc, int summonerCardId, int count,
                      bool gainBasicSpellCardAndInitSummonerTeam);
void GainChampionCard(TrackableUserContext& uc, int championCardId, int count);
// Raises the level as far as it goes. Experience beyond the highest level is dropped.
void GainExp(TrackableUserContext& uc, int exp);
// Bought gems go first. The caller has made sure that there are enough.
void SpendGem(TrackableUserContext& uc, int amount);

void UnlockSpellCard(TrackableUserContext& uc, int spellCardId);
inline void UnlockRune(TrackableUserContext& uc, int runeId) { SetIdFlag(uc.Runes, runeId); }
inline void UnlockPlayerIcon(TrackableUserContext& uc, int playerIconId) { SetIdFlag(uc.PlayerIcons, playerIconId); }
inline void LockSpellCard(TrackableUserContext& uc, int spellCardId) { SetIdFlag(uc.SpellCards, spellCardId, false); }
inline void LockRune(TrackableUserContext& uc, int runeId) { SetIdFlag(uc.Runes, runeId, false); }
inline void LockPlayerIcon(TrackableUserContext& uc, int playerIconId) {
  SetIdFlag(uc.PlayerIcons, playerIconId, false);
}

}  // namespace velmor::UserExtensions
