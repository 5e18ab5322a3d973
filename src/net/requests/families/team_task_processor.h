// Choosing the main summoner and editing decks. The caller checks limits, ownership and names first: offline nobody
// else does.
#pragma once

#include <string>

#include "data/user_team.h"
#include "net/requests/operation.h"
#include "protocol/messages/cards.h"

namespace velmor::TeamTaskProcessor {

Operation<> ProcessSetMainSummoner(int summonerId);
Operation<> ProcessSetTeamName(std::string name, uint8_t teamId);
// Takes from `team` only the parts that `dirtyFlag` names.
Operation<> ProcessSetTeam(uint8_t teamId, UserTeamDirtyFlag dirtyFlag, const UserTeam& team);
Operation<> ProcessAddTeam(uint8_t teamId, const UserTeam& team);
Operation<> ProcessDeleteTeam(uint8_t teamId);

}  // namespace velmor::TeamTaskProcessor
