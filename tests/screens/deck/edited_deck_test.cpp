/*
 * Checks which parts of a deck are flagged as changed against another deck. Each case sets the
 * slot counts of the rules, edits a fresh copy of one fixed deck and compares it with an unedited
 * copy. The flags depend on both the edit and the slot counts.
 */
#include "screens/deck/edited_deck.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/data/test_data.h"

namespace velmor {
namespace {

// Has no name, and fills 3 champion, 8 spell and 7 rune places with ids that are all different, so
// that a swap or a single new id is a real difference.
UserTeam Deck() {
  return UserTeam::Create(std::nullopt, 100001, std::vector{1, 2, 3}, std::vector{11, 12, 13, 14, 15, 16, 17, 18},
                          std::vector{21, 22, 23, 24, 25, 26, 27});
}

// A deck's places are compared as far as the rules reach, which a patch can lower.
TEST(EditedDeckTest, FlagsThePartsThatDifferWithinThePlacesOfTheRules) {
  struct Case {
    const char* Change;
    int Spells, Champions, Runes;
    std::function<void(UserTeam&)> Edit;
    UserTeamDirtyFlag Expected;
  };
  using enum UserTeamDirtyFlag;
  // Places count from 0: with 6 spell slots, SpellCardId5 is the last one compared and
  // SpellCardId7 is ignored. The last case allows 9, 4 and 8 slots, more than a deck has, and must
  // still find the changes in its last places.
  const Case cases[] = {
      {"nothing", 8, 3, 7, [](UserTeam&) {}, UserTeamDirtyFlag{}},
      {"an empty name for none", 8, 3, 7, [](UserTeam& t) { t.Name = ""; }, Name},
      {"the summoner", 8, 3, 7, [](UserTeam& t) { t.SummonerCardId = 100002; }, SummonerCard},
      {"the last spell", 8, 3, 7, [](UserTeam& t) { t.SpellCardId7 = 0; }, SpellCard},
      {"the last champion", 8, 3, 7, [](UserTeam& t) { t.ChampionCardId2 = 4; }, ChampionCard},
      {"two runes swapped", 8, 3, 7, [](UserTeam& t) { std::swap(t.RuneId5, t.RuneId6); }, Rune},
      {"a spell past the rules", 6, 3, 7, [](UserTeam& t) { t.SpellCardId7 = 0; }, UserTeamDirtyFlag{}},
      {"a spell within them", 6, 3, 7, [](UserTeam& t) { t.SpellCardId5 = 0; }, SpellCard},
      {"a champion past the rules", 8, 2, 7, [](UserTeam& t) { t.ChampionCardId2 = 4; }, UserTeamDirtyFlag{}},
      {"a rune past the rules", 8, 3, 5, [](UserTeam& t) { t.RuneId6 = 0; }, UserTeamDirtyFlag{}},
      {"rules past the deck's places", 9, 4, 8,
       [](UserTeam& t) { t.SpellCardId7 = 0, t.ChampionCardId2 = 4, t.RuneId6 = 0; }, SpellCard | ChampionCard | Rune},
  };
  TestData data;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Change);
    // All three counts are set for every case, so none is left over from the case before.
    data.Rule().SpellCardSlotCount = c.Spells;
    data.Rule().ChampionCardSlotCount = c.Champions;
    data.Rule().RuneSlotCount = c.Runes;
    UserTeam edited = Deck();
    c.Edit(edited);
    EXPECT_EQ(CheckMainTeamDirtyFlag(edited, Deck()), c.Expected);
  }
}

}  // namespace
}  // namespace velmor
