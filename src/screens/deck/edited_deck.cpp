#include "screens/deck/edited_deck.h"

#include "model/player_state.h"
#include "model/rules/decks.h"
#include "net/requests/families/team_task_processor.h"

namespace velmor {

UserTeamDirtyFlag CheckMainTeamDirtyFlag(const UserTeam& userTeam, const UserTeam& prevUserTeam) {
  UserTeamDirtyFlag parts{};
  if (userTeam.Name != prevUserTeam.Name) parts |= UserTeamDirtyFlag::Name;
  if (userTeam.SummonerCardId != prevUserTeam.SummonerCardId) parts |= UserTeamDirtyFlag::SummonerCard;
  if (userTeam.GetSpellCards() != prevUserTeam.GetSpellCards()) parts |= UserTeamDirtyFlag::SpellCard;
  if (userTeam.GetChampionCards() != prevUserTeam.GetChampionCards()) parts |= UserTeamDirtyFlag::ChampionCard;
  if (userTeam.GetRunes() != prevUserTeam.GetRunes()) parts |= UserTeamDirtyFlag::Rune;
  return parts;
}

EditedDeck::EditedDeck()
    : _teamId(UserExtensions::GetMainTeamId(G::Uc())),
      _userTeam(G::Uc().Teams[_teamId]),
      _backupPrevUserTeam(_userTeam) {}

void EditedDeck::Change(UserTeam team) {
  _userTeam = std::move(team);
  // The change set comes with the save.
  auto& teams = G::Uc().Teams;
  auto* const tracker = teams.Tracker();
  teams.SetTracker(nullptr);
  teams.Set(_teamId, _userTeam);
  teams.SetTracker(tracker);
}

void EditedDeck::TrySaveTeam() {
  const UserTeamDirtyFlag parts = CheckMainTeamDirtyFlag(_userTeam, std::exchange(_backupPrevUserTeam, _userTeam));
  if (parts == UserTeamDirtyFlag{}) return;
  TeamTaskProcessor::ProcessSetTeam(_teamId, parts, _userTeam.Name, _userTeam.SummonerCardId, _userTeam.GetSpellCards(),
                                    _userTeam.GetChampionCards(), _userTeam.GetRunes());
}

}  // namespace velmor
