/*
 * Turns the server's notice of a battle into the settings the battle runs on, and picks the
 * channel for its commands. `MakeGameContext` copies the message first and then lets the game mode
 * fill in or replace single fields. `Channel` reads the installed `G::GameContext()`, so the
 * context has to be in place before the channel is asked for.
 */
#include "net/room/battle_room.h"

#include "data/rows/campaign.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_mode.h"
#include "data/rules/tutorial_sequence.h"
#include "net/offline/offline_helper.h"
#include "net/session/session.h"

namespace velmor {
namespace {

// The tutorial type comes from the user's own progress and is set for training too, even when the
// stage has no row. The tower rule and the map are taken from the row in tutorial mode only, and a
// map named by the server wins over the row's.
void AddTutorial(GameContext& context) {
  context.TutorialType = TutorialSequenceManager::GetOpenedInGameTutorialIncludeTraining(G::Uc().User->Tutorial);
  const TutorialDeck* stage = TutorialDeck::Table().TryGet(context.ModeExtraValue);
  if (!stage || context.GameMode != GameModeType::Tutorial) return;
  context.IsOneGuardTowerMode = stage->IsOneTowerMap;
  if (context.MapObjectName.empty()) context.MapObjectName = stage->MapTemplateName;
}

// The server knows the stage's name in one language only.
void NameCampaignOpponent(GameContext& context) {
  const Campaign* campaign = Campaign::Table().TryGet(context.ModeExtraValue);
  // The first team that is not the local player's. Without one, or without a row for the campaign,
  // the names stay as the server sent them.
  const auto opponent = std::ranges::find_if(context.TeamDatas, [](const auto& team) { return team.Id != G::Uid(); });
  if (campaign && opponent != context.TeamDatas.end()) opponent->Nickname = campaign->Name;
}

}  // namespace

GameContext MakeGameContext(const RcPrepareGame& message) {
  const auto mine = std::ranges::find(message.TeamDatas, G::Uid(), &PlayerTeamData::Id);
  const GameModeType mode = message.GameMode;
  // A player who is in none of the teams gets `TeamSide::None`. A bot battle counts as played
  // alone, whatever its mode.
  GameContext context{.LocalUid = G::Uid(),
                      .TeamDatas = message.TeamDatas,
                      .MyTeamSide = mine == message.TeamDatas.end() ? TeamSide::None : mine->Side,
                      .MapObjectName = message.MapName.value_or(""),
                      .GameMode = mode,
                      .ModeExtraValue = message.ModeExtraValue,
                      .TierLevel = message.TierLevel,
                      .PlayAlone = IsCampaignOrTrainingGame(mode) || message.IsBotPvp,
                      .RandomSeed = message.RandomSeed,
                      .RoomToken = message.RoomToken,
                      .MasterUserUid = message.MasterUserUid};

  const bool isTutorial = mode == GameModeType::Tutorial || mode == GameModeType::Training;
  if (isTutorial) AddTutorial(context);
  if (mode == GameModeType::Campaign) NameCampaignOpponent(context);
  // A lesson is written for its own map; any other battle can be tried out on the one a developer picked.
  const bool isDeveloper = G::Uc().User->Permission >= UserPermission::Developer;
  if (!isTutorial && isDeveloper && !G::DevContext().MapName.empty()) {
    context.MapObjectName = G::DevContext().MapName;
  }
  return context;
}

// Offline there is no server to settle a battle, so its end goes to `OfflineHelper::FinishGame`.
BattleRoom::BattleRoom() { Offline.Finished.Add(this, &OfflineHelper::FinishGame); }

// A replay was recorded online, and has to run by the same rules wherever it is watched.
CommandChannel& BattleRoom::Channel() {
  if (G::OfflineMode() && !G::GameContext().IsReplay) return Offline;
  return Online;
}

// Goes out on `Online` whatever `Channel` would give; without a session it is dropped there.
void BattleRoom::SendGameReady() {
  const auto ready = std::make_shared<RqGameReady>();
  ready->Uid = G::Uid();
  Online.Send(ready);
}

}  // namespace velmor
