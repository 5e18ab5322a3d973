#include "data/user_team.h"

namespace velmor {

VELMOR_FIELDS(UserTeam, Name, (SummonerCardId, Refers{"SummonerCard"}), (ChampionCardId0, Refers{"ChampionCard"}),
              (ChampionCardId1, Refers{"ChampionCard"}), (ChampionCardId2, Refers{"ChampionCard"}),
              (SpellCardId0, Refers{"SpellCard"}), (SpellCardId1, Refers{"SpellCard"}),
              (SpellCardId2, Refers{"SpellCard"}), (SpellCardId3, Refers{"SpellCard"}),
              (SpellCardId4, Refers{"SpellCard"}), (SpellCardId5, Refers{"SpellCard"}),
              (SpellCardId6, Refers{"SpellCard"}), (SpellCardId7, Refers{"SpellCard"}), (RuneId0, Refers{"Rune"}),
              (RuneId1, Refers{"Rune"}), (RuneId2, Refers{"Rune"}), (RuneId3, Refers{"Rune"}),
              (RuneId4, Refers{"Rune"}), (RuneId5, Refers{"Rune"}), (RuneId6, Refers{"Rune"}));

}  // namespace velmor
