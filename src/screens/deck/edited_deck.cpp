/*
 * Compares two decks part by part and keeps the working copy that the tabs edit. Change writes the
 * copy into the stored teams at once, and TrySaveTeam later compares it with the last snapshot and
 * sends only if a part differs. The team id is read once, at construction, so an instance stays
 * with the deck that was the main one then.
 */
#include "screens/deck/edited_deck.h"

#include <algorithm>

#include "data/rules/game_rule.h"
#include "model/player_state.h"
#include "model/rules/decks.h"
#include "net/requests/families/team_task_processor.h"

namespace velmor {

namespace {

// A rule that asks for more places than a deck has compares them all.
bool DiffersInFirst(int count, int (UserTeam::*get)(int) const, int slots, const UserTeam& a, const UserTeam& b) {
  // With a count of 5 and 3 slots, places 0 to 2 are compared, so the getter is not asked for a
  // place past the deck's end.
  const int places = std::min(count, slots);
  for (int i = 0; i < places; ++i) {
    if ((a.*get)(i) != (b.*get)(i)) return true;
  }
  return false;
}

}  // namespace

UserTeamDirtyFlag CheckMainTeamDirtyFlag(const UserTeam& userTeam, const UserTeam& prevUserTeam) {
  const GameRule& rule = GameRule::Data();
  UserTeamDirtyFlag parts{};
  if (userTeam.Name != prevUserTeam.Name) parts |= UserTeamDirtyFlag::Name;
  if (userTeam.SummonerCardId != prevUserTeam.SummonerCardId) parts |= UserTeamDirtyFlag::SummonerCard;
  if (DiffersInFirst(rule.SpellCardSlotCount, &UserTeam::GetSpellCard, UserTeam::kSpellSlots, userTeam, prevUserTeam))
    parts |= UserTeamDirtyFlag::SpellCard;
  if (DiffersInFirst(rule.ChampionCardSlotCount, &UserTeam::GetChampionCard, UserTeam::kChampionSlots, userTeam,
                     prevUserTeam))
    parts |= UserTeamDirtyFlag::ChampionCard;
  if (DiffersInFirst(rule.RuneSlotCount, &UserTeam::GetRune, UserTeam::kRuneSlots, userTeam, prevUserTeam))
    parts |= UserTeamDirtyFlag::Rune;
  return parts;
}

// _teamId has to stay declared first: members are initialised in that order, and the next one is
// looked up with it.
EditedDeck::EditedDeck()
    : _teamId(UserExtensions::GetMainTeamId(G::Uc())),
      _userTeam(G::Uc().Teams[_teamId]),
      _backupPrevUserTeam(_userTeam) {}

void EditedDeck::Change(UserTeam team) {
  _userTeam = std::move(team);
  // The change set comes with the save.
  auto& teams = G::Uc().Teams;
  auto* const tracker = teams.Tracker();
  // Set runs with no tracker attached. The old one must be put back afterwards, or later changes
  // to the teams would go untracked.
  teams.SetTracker(nullptr);
  teams.Set(_teamId, _userTeam);
  teams.SetTracker(tracker);
}

void EditedDeck::TrySaveTeam() {
  // The exchange makes the current deck the new snapshot before anything is sent, so a second call
  // without an edit between finds no difference.
  const UserTeamDirtyFlag parts = CheckMainTeamDirtyFlag(_userTeam, std::exchange(_backupPrevUserTeam, _userTeam));
  if (parts == UserTeamDirtyFlag{}) return;
  TeamTaskProcessor::ProcessSetTeam(_teamId, parts, _userTeam.Name, _userTeam.SummonerCardId, _userTeam.GetSpellCards(),
                                    _userTeam.GetChampionCards(), _userTeam.GetRunes());
}

}  // namespace velmor
