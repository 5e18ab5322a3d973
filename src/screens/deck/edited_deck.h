// The main deck while the deck page is open. An edit shows in the player's account at once, and is sent when its tab is
// left. The page works on a copy of its own, since the answer to one save replaces the stored deck and would take the
// edits made meanwhile with it.
#pragma once

#include <any>
#include <memory>

#include "data/user_team.h"
#include "protocol/messages/cards.h"

namespace velmor {

// The parts in which two decks differ, place by place over the places that the rules give a deck.
UserTeamDirtyFlag CheckMainTeamDirtyFlag(const UserTeam& userTeam, const UserTeam& prevUserTeam);

class EditedDeck {
 public:
  // Takes the player's main deck.
  EditedDeck();

  const UserTeam& Team() const { return _userTeam; }
  void Change(UserTeam team);
  // Sends what has changed since the last call, if anything. A refusal is not taken back.
  void TrySaveTeam();

 private:
  uint8_t _teamId;
  UserTeam _userTeam;
  UserTeam _backupPrevUserTeam;
};

// What the deck page hands to its tabs.
using DeckTabParameter = std::shared_ptr<EditedDeck>;

}  // namespace velmor
