// Stands in for the game server when there is none: it makes and keeps the offline user, fills the shop, prepares
// campaign and tutorial battles and hands out their results.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/enums/battle.h"
#include "model/user/user_context.h"
#include "protocol/room/battle_records.h"

namespace velmor {
struct RbFinishGame;
}

namespace velmor::OfflineHelper {

enum class StartResult {
  NotOffline,
  Created,
  Resumed,
  // The save could not be read. It is kept under another key and a new user stands in; show `GetDamagedSaveMessage`.
  Replaced,
  // The same, but the save before it could be read, and is played instead; show `GetDamagedSaveMessage`.
  Restored,
};

// In offline mode, signs in the user who was saved last, or else a new one of this name. The tables have to be loaded.
StartResult Init(std::string userName);
std::string GetDamagedSaveMessage(StartResult result);

// Makes a new user, saves it and raises its change events.
void InitUserInfo(std::string userName);
// False when there is no save of that name. Throws SerializationError for a damaged one, and then nothing has changed.
bool LoadUserData(std::string_view userName);
void SaveUserData();
std::string SaveToJson(const TrackableUserContext& uc);
TrackableUserContext LoadFromJson(std::string_view text);

// Announces what has been recorded on `G::Uc()` since the last call. Follows `SaveUserData` after every change.
void SendTrackerEvent();
// Runs the rule on `G::Uc()`, saves and announces. When the rule throws, logs that under `what` and changes nothing.
bool ChangeUser(std::string_view what, const std::function<void(TrackableUserContext&)>& rule);

// Draws today's offers anew.
void RefreshShop(TrackableUserContext& uc);

// Both replace `G::GameContext()`, or throw and leave it when a row or a card is missing.
void PrepareCampaign(int campaignId, std::string mapName, GameModeType gameMode);
void PrepareTutorial(int tutorialDeckId, std::string mapName, GameModeType gameMode);
PlayerTeamData GetMainTeamData(TeamSide side);
PlayerTeamData GetCampaignTeamData(int campaignId, TeamSide side);
PlayerTeamData GetTutorialTeamData(int tutorialDeckId, TeamSide side);
int AllocateUnitObjectId();
// Any account's main deck as a side of a battle. The ids of its base come from `allocateUnitId`, here and below.
PlayerTeamData MakePlayerTeam(int uid, const TrackableUserContext& uc, const std::function<int()>& allocateUnitId);
// Only the cards, and the id -1.
PlayerTeamData MakeBotTeam(int botDeckId, uint8_t cardLevel, const std::function<int()>& allocateUnitId);

// Raises the result of the battle in `G::GameContext()`, and grants what a tutorial victory brings.
void FinishGame(const RbFinishGame& finish);

}  // namespace velmor::OfflineHelper
