// Choosing the main summoner and editing decks. The caller checks limits, ownership and names first: offline nobody
// else does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/requests/operation.h"
#include "protocol/messages/cards.h"

namespace velmor::TeamTaskProcessor {

Operation<> ProcessSetMainSummoner(int summonerId);
Operation<> ProcessSetTeamName(std::string name, uint8_t teamId);
// Sends only the parts that `dirtyFlag` names, each list as it is given: the deck page gives whole decks, with their
// empty slots. Where a list is shorter than the deck, the deck's last slots become empty.
Operation<> ProcessSetTeam(uint8_t teamId, UserTeamDirtyFlag dirtyFlag, std::optional<std::string> name,
                           int summonerCardId, std::vector<int> spellCardIds, std::vector<int> championCardIds,
                           std::vector<int> runeIds);
Operation<> ProcessAddTeam(uint8_t teamId, std::optional<std::string> name, int summonerCardId,
                           std::vector<int> spellCardIds, std::vector<int> championCardIds, std::vector<int> runeIds);
Operation<> ProcessDeleteTeam(uint8_t teamId);

}  // namespace velmor::TeamTaskProcessor
