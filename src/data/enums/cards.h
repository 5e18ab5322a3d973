#pragma once

#include <cstdint>

#include "core/records/enum_table.h"

// Grades and roles of cards, and the kinds of chest they come in. A chest's type and rarity are digits of its id, so
// these numbers are fixed.
namespace velmor {

VELMOR_ENUM(CardGradeType, uint8_t, None, Common, Uncommon, Rare, Epic, Legendary, Mythic);

VELMOR_ENUM(ChampionType, int, None = 0, Tanker = 1, Dealer = 2, RangedDealer = 4, MagicDealer = 8, Supporter = 16);

VELMOR_FLAGS(ChampionTypeFlag, int, None = 0, Tanker = 1, Dealer = 2, RangedDealer = 4, MagicDealer = 8, Supporter = 16,
             All = -1);

constexpr bool IsBelongTo(ChampionType type, ChampionTypeFlag set) { return (int(type) & int(set)) != 0; }

VELMOR_ENUM(ChestType, int, None, Normal, Free, Honor, Summoner, Champion, Spell, Relic, Collection, Reward,
            TutorialReward, TutorialForcedReward);

VELMOR_ENUM(ChestRarityType, int, None, Common, Uncommon, Rare, Epic, Legendary, Mythic);

}  // namespace velmor
