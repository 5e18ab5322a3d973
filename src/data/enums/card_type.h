#pragma once

#include "core/records/enum_table.h"

namespace velmor {

// The four kinds of card that a deck is made of.
VELMOR_ENUM(CardType, int, Summoner, Champion, Spell, Rune);

}  // namespace velmor
