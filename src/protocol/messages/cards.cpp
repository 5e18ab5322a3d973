/*
 * Lists the members of the card and team requests for the record system, in the order of the
 * structs; `DirtyFlag` stands before the members that it covers.
 */
#include "protocol/messages/cards.h"

namespace velmor {

VELMOR_FIELDS(PqLevelUpSummonerCard, SummonerCardId);
VELMOR_FIELDS(PqLevelUpChampionCard, ChampionCardId);
VELMOR_FIELDS(PqMakeSpellCard, SpellCardId);
VELMOR_FIELDS(PqMakeRune, RuneId);
VELMOR_FIELDS(PqSetMainSummoner, SummonerId);
VELMOR_FIELDS(PqSetSummonerMainTeam, SummonerId, TeamId);
VELMOR_FIELDS(PqAddTeam, TeamId, Name, SummonerCardId, SpellCardIds, ChampionCardIds, RuneIds);
VELMOR_FIELDS(PqSetTeam, TeamId, DirtyFlag, Name, SummonerCardId, SpellCardIds, ChampionCardIds, RuneIds);
VELMOR_FIELDS(PqDeleteTeam, TeamId);

}  // namespace velmor
