/*
 * Lets the numbered card and rune members be used as lists. Each kind has a table of member
 * pointers in slot order, and four shared helpers read all slots, write all, read one or search
 * them. The public methods pair a helper with a table, so a rule changed in a helper changes for
 * champions, spells and runes alike.
 */
#include "data/user_team.h"

#include <algorithm>
#include <stdexcept>

namespace velmor {
namespace {

using Slot = int UserTeam::*;
using Slots = std::span<const Slot>;

// A slot's index is its position in this table. Too few entries would still compile and leave a
// null member pointer at the end, so a change to the slot count needs a matching change here.
constexpr Slot kChampions[UserTeam::kChampionSlots] = {&UserTeam::ChampionCardId0, &UserTeam::ChampionCardId1,
                                                       &UserTeam::ChampionCardId2};
// SpellCardId0 has to stay first, since index 0 is the ultimate.
constexpr Slot kSpells[UserTeam::kSpellSlots] = {
    &UserTeam::SpellCardId0, &UserTeam::SpellCardId1, &UserTeam::SpellCardId2, &UserTeam::SpellCardId3,
    &UserTeam::SpellCardId4, &UserTeam::SpellCardId5, &UserTeam::SpellCardId6, &UserTeam::SpellCardId7};
constexpr Slot kRunes[UserTeam::kRuneSlots] = {&UserTeam::RuneId0, &UserTeam::RuneId1, &UserTeam::RuneId2,
                                               &UserTeam::RuneId3, &UserTeam::RuneId4, &UserTeam::RuneId5,
                                               &UserTeam::RuneId6};

// Empty slots are included, so the list has the full length and its positions match the slot
// indexes.
std::vector<int> GetAll(const UserTeam& team, Slots slots) {
  std::vector<int> ids;
  for (const Slot slot : slots) ids.push_back(team.*slot);
  return ids;
}

void SetAll(UserTeam& team, Slots slots, std::span<const int> ids) {
  // Loops over the slots, not the ids, so that old ids are cleared too. The ids 5 and 9 put into
  // three champion slots give 5, 9, 0; of five ids the last two are ignored.
  for (size_t i = 0; i < slots.size(); ++i) team.*slots[i] = i < ids.size() ? ids[i] : 0;
}

int GetAt(const UserTeam& team, Slots slots, int index) {
  if (index < 0 || index >= std::ssize(slots)) throw std::out_of_range("index");
  return team.*slots[index];
}

int IndexOf(const UserTeam& team, Slots slots, int id) {
  // Compares the id with the value each member pointer leads to. Empty slots are not skipped: with
  // champions 5, 0, 0 a search for 0 gives 1, and ChampionCardsContains(0) is true.
  const auto found = std::ranges::find(slots, id, [&](Slot slot) { return team.*slot; });
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

// This list is separate from the slot tables above, so a new slot has to be entered in both.
VELMOR_FIELDS(UserTeam, Name, (SummonerCardId, Refers{"SummonerCard"}), (ChampionCardId0, Refers{"ChampionCard"}),
              (ChampionCardId1, Refers{"ChampionCard"}), (ChampionCardId2, Refers{"ChampionCard"}),
              (SpellCardId0, Refers{"SpellCard"}), (SpellCardId1, Refers{"SpellCard"}),
              (SpellCardId2, Refers{"SpellCard"}), (SpellCardId3, Refers{"SpellCard"}),
              (SpellCardId4, Refers{"SpellCard"}), (SpellCardId5, Refers{"SpellCard"}),
              (SpellCardId6, Refers{"SpellCard"}), (SpellCardId7, Refers{"SpellCard"}), (RuneId0, Refers{"Rune"}),
              (RuneId1, Refers{"Rune"}), (RuneId2, Refers{"Rune"}), (RuneId3, Refers{"Rune"}),
              (RuneId4, Refers{"Rune"}), (RuneId5, Refers{"Rune"}), (RuneId6, Refers{"Rune"}));

UserTeam UserTeam::Create(std::optional<std::string> name, int summonerCardId, std::span<const int> championCardIds,
                          std::span<const int> spellCardIds, std::span<const int> runeIds) {
  UserTeam team{.Name = std::move(name)};
  team.SetTeamCards(summonerCardId, championCardIds, spellCardIds, runeIds);
  return team;
}

std::vector<int> UserTeam::GetChampionCards() const { return GetAll(*this, kChampions); }
std::vector<int> UserTeam::GetSpellCards() const { return GetAll(*this, kSpells); }
std::vector<int> UserTeam::GetRunes() const { return GetAll(*this, kRunes); }

void UserTeam::SetChampionCards(std::span<const int> championCardIds) { SetAll(*this, kChampions, championCardIds); }
void UserTeam::SetSpellCards(std::span<const int> spellCardIds) { SetAll(*this, kSpells, spellCardIds); }
void UserTeam::SetRunes(std::span<const int> runeIds) { SetAll(*this, kRunes, runeIds); }

// Replaces the whole deck except its Name. Each setter writes all of its slots, so nothing of the
// former deck stays behind a shorter list.
void UserTeam::SetTeamCards(int summonerCardId, std::span<const int> championCardIds, std::span<const int> spellCardIds,
                            std::span<const int> runeIds) {
  SummonerCardId = summonerCardId;
  SetChampionCards(championCardIds);
  SetSpellCards(spellCardIds);
  SetRunes(runeIds);
}

int UserTeam::GetChampionCard(int index) const { return GetAt(*this, kChampions, index); }
int UserTeam::GetSpellCard(int index) const { return GetAt(*this, kSpells, index); }
// With seven runes, indexes 0 to 6 are accepted and 7 throws. An empty slot does not throw but
// gives its stored id.
int UserTeam::GetRune(int index) const { return GetAt(*this, kRunes, index); }

int UserTeam::GetChampionCardIndexOf(int championCardId) const { return IndexOf(*this, kChampions, championCardId); }
int UserTeam::GetSpellCardIndexOf(int spellCardId) const { return IndexOf(*this, kSpells, spellCardId); }
int UserTeam::GetRuneIndexOf(int runeId) const { return IndexOf(*this, kRunes, runeId); }

}  // namespace velmor
