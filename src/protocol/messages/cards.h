/*
 * Declares the requests that upgrade or craft cards and that add, change or delete teams. None of
 * them names a `Reply`, so none is answered with a body of its own.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message_base.h"

// Upgrading and crafting cards, and editing decks.
namespace velmor {

struct PqLevelUpSummonerCard {
  int SummonerCardId = 0;
  VELMOR_MESSAGE(PqLevelUpSummonerCard);
};

struct PqLevelUpChampionCard {
  int ChampionCardId = 0;
  VELMOR_MESSAGE(PqLevelUpChampionCard);
};

struct PqMakeSpellCard {
  int SpellCardId = 0;
  VELMOR_MESSAGE(PqMakeSpellCard);
};

struct PqMakeRune {
  int RuneId = 0;
  VELMOR_MESSAGE(PqMakeRune);
};

struct PqSetMainSummoner {
  int SummonerId = 0;
  VELMOR_MESSAGE(PqSetMainSummoner);
};

struct PqSetSummonerMainTeam {
  int SummonerId = 0;
  uint8_t TeamId = 0;
  VELMOR_MESSAGE(PqSetSummonerMainTeam);
};

// Carries the whole team and has no dirty flag, unlike `PqSetTeam`.
struct PqAddTeam {
  uint8_t TeamId = 0;
  std::optional<std::string> Name;
  int SummonerCardId = 0;
  std::vector<int> SpellCardIds;
  std::vector<int> ChampionCardIds;
  std::vector<int> RuneIds;
  VELMOR_MESSAGE(PqAddTeam);
};

// One bit per part of a team, to be combined: a new name and new runes give 1 + 16 = 17. `All`
// sets the low 24 bits, more than the five in use, so compare single bits and not the whole value.
VELMOR_FLAGS(UserTeamDirtyFlag, int, Name = 1, SummonerCard = 2, SpellCard = 4, ChampionCard = 8, Rune = 16,
             All = 0xFFFFFF);

struct PqSetTeam {
  uint8_t TeamId = 0;
  // Which of the following members count.
  UserTeamDirtyFlag DirtyFlag{};
  std::optional<std::string> Name;
  int SummonerCardId = 0;
  std::vector<int> SpellCardIds;
  std::vector<int> ChampionCardIds;
  std::vector<int> RuneIds;
  VELMOR_MESSAGE(PqSetTeam);
};

struct PqDeleteTeam {
  uint8_t TeamId = 0;
  VELMOR_MESSAGE(PqDeleteTeam);
};

}  // namespace velmor
