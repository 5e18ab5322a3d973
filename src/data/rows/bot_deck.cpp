#include "data/rows/bot_deck.h"

namespace velmor {

VELMOR_FIELDS(BotDeck, Id, Name, (SummonerCardId, Refers{"SummonerCard"}), (ChampionCardId0, Refers{"ChampionCard"}),
              (ChampionCardId1, Refers{"ChampionCard"}), (ChampionCardId2, Refers{"ChampionCard"}), RandomChampionType0,
              RandomChampionType1, RandomChampionType2, (SpellCardId0, Refers{"SpellCard"}),
              (SpellCardId1, Refers{"SpellCard"}), (SpellCardId2, Refers{"SpellCard"}),
              (SpellCardId3, Refers{"SpellCard"}), (SpellCardId4, Refers{"SpellCard"}),
              (SpellCardId5, Refers{"SpellCard"}), (SpellCardId6, Refers{"SpellCard"}),
              (SpellCardId7, Refers{"SpellCard"}), (RuneId0, Refers{"Rune"}), (RuneId1, Refers{"Rune"}),
              (RuneId2, Refers{"Rune"}), (RuneId3, Refers{"Rune"}), (RuneId4, Refers{"Rune"}),
              (RuneId5, Refers{"Rune"}), (RuneId6, Refers{"Rune"}));

}  // namespace velmor
