#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/records/record.h"
#include "data/model_namespace.h"

namespace velmor {

// A deck: one summoner, three champions, eight spells with the ultimate first, and seven runes. An id below 1 is an
// empty slot. The slots are separate members because that is how they are stored and sent; use the functions to work
// with them as lists.
struct UserTeam {
  VELMOR_RECORD(UserTeam);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;

  static constexpr int kChampionSlots = 3, kSpellSlots = 8, kRuneSlots = 7;

  static UserTeam Create(std::optional<std::string> name, int summonerCardId, std::span<const int> championCardIds,
                         std::span<const int> spellCardIds, std::span<const int> runeIds);

  std::vector<int> GetChampionCards() const;
  std::vector<int> GetSpellCards() const;
  std::vector<int> GetRunes() const;

  // A short list leaves the last slots empty and a long one is cut.
  void SetChampionCards(std::span<const int> championCardIds);
  void SetSpellCards(std::span<const int> spellCardIds);
  void SetRunes(std::span<const int> runeIds);
  void SetTeamCards(int summonerCardId, std::span<const int> championCardIds, std::span<const int> spellCardIds,
                    std::span<const int> runeIds);

  // Throw std::out_of_range for a slot that does not exist.
  int GetChampionCard(int index) const;
  int GetSpellCard(int index) const;
  int GetRune(int index) const;

  // The first slot that holds the id, or -1.
  int GetChampionCardIndexOf(int championCardId) const;
  int GetSpellCardIndexOf(int spellCardId) const;
  int GetRuneIndexOf(int runeId) const;

  bool ChampionCardsContains(int championCardId) const { return GetChampionCardIndexOf(championCardId) >= 0; }
  bool SpellCardsContains(int spellCardId) const { return GetSpellCardIndexOf(spellCardId) >= 0; }
  bool RuneContains(int runeId) const { return GetRuneIndexOf(runeId) >= 0; }

  std::optional<std::string> Name;
  int SummonerCardId = 0;
  int ChampionCardId0 = 0;
  int ChampionCardId1 = 0;
  int ChampionCardId2 = 0;
  int SpellCardId0 = 0;
  int SpellCardId1 = 0;
  int SpellCardId2 = 0;
  int SpellCardId3 = 0;
  int SpellCardId4 = 0;
  int SpellCardId5 = 0;
  int SpellCardId6 = 0;
  int SpellCardId7 = 0;
  int RuneId0 = 0;
  int RuneId1 = 0;
  int RuneId2 = 0;
  int RuneId3 = 0;
  int RuneId4 = 0;
  int RuneId5 = 0;
  int RuneId6 = 0;
};

}  // namespace velmor
