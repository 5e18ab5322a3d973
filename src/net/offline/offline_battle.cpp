#include "core/events/event_system.h"
#include "core/log.h"
#include "data/rows/bot_deck.h"
#include "data/rows/bot_user.h"
#include "data/rows/campaign.h"
#include "data/rules/game_rule.h"
#include "data/rules/tutorial_sequence.h"
#include "model/rules/decks.h"
#include "net/offline/local_rules.h"
#include "net/offline/offline_helper.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/session/session.h"

namespace velmor::OfflineHelper {
namespace {

constexpr Logger kLog("G");
constexpr int kBotId = -1;

SummonerCardInfo MakeBase(int cardId, uint8_t level, const std::function<int()>& allocateUnitId) {
  return {.TableId = cardId,
          .Level = level,
          .TeamObjId = allocateUnitId(),
          .SummonerObjId = allocateUnitId(),
          .GuardTowerObjIds = {allocateUnitId(), allocateUnitId()}};
}

GameContext MakeContext(int modeExtraValue, std::string mapName, GameModeType gameMode,
                        PlayerTeamData (*getBotTeam)(int, TeamSide)) {
  TeamSide mySide = TeamSide::PlayerLeft, botSide = TeamSide::PlayerRight;
  if (GameRule::Data().UseRightPlayerModeForOfflineCampainTest) std::swap(mySide, botSide);

  GameContext context{.LocalUid = G::Uid(),
                      .TeamDatas = {GetMainTeamData(mySide), getBotTeam(modeExtraValue, botSide)},
                      .MyTeamSide = mySide,
                      .MapObjectName = std::move(mapName),
                      .GameMode = gameMode,
                      .ModeExtraValue = modeExtraValue,
                      .TierLevel = G::Uc().User->TierLevel,
                      .PlayAlone = true,
                      .RandomSeed = Clock::ServiceNow().Millisecond(),
                      .MasterUserUid = G::Uid()};
  for (PlayerTeamData& team : context.TeamDatas)
    team.BaseObjectSettingIndex = team.Side == TeamSide::PlayerLeft ? 0 : 1;
  return context;
}

void GrantTutorialVictory(UserTutorial stage) {
  const TutorialDeck* row = LocalRules::FindTutorialDeck(stage);
  if (!row)
    return kLog.GameErrorFormat("FinishGame", "TutorialDeck does not exist.", "TutorialType={0}", EnumName(stage));
  ChangeUser("FinishGame", [&](TrackableUserContext& uc) {
    LocalRules::GrantTutorialItems(uc, *row);
    LocalRules::CompleteTutorial(uc, stage);
  });
}

}  // namespace

int AllocateUnitObjectId() { return G::BattleRoom().Offline.AllocateUnitObjectId(); }

PlayerTeamData MakePlayerTeam(int uid, const TrackableUserContext& uc, const std::function<int()>& allocateUnitId) {
  const UserTeam deck = UserExtensions::GetMainTeam(uc);
  PlayerTeamData team{
      .Id = uid,
      .Nickname = uc.User->Name,
      .TierLevel = uc.User->TierLevel,
      .TierRating = uc.User->TierRating,
      .SummonerCardInfo = MakeBase(deck.SummonerCardId, uc.SummonerCards[deck.SummonerCardId].Level, allocateUnitId),
      .SpellCardIds = deck.GetSpellCards(),
      .RuneIds = deck.GetRunes(),
      .AiId = GameRule::Data().AiDefaultId,
      .UserLevel = uc.User->Level,
      .PlayerIconId = uc.User->PlayerIconId};
  for (const int id : deck.GetChampionCards()) {
    if (id > 0) team.ChampionCardInfos.push_back({id, uc.ChampionCards[id].Level});
  }
  return team;
}

PlayerTeamData MakeBotTeam(int botDeckId, uint8_t cardLevel, const std::function<int()>& allocateUnitId) {
  const BotDeck& deck = BotDeck::Table()[botDeckId];
  PlayerTeamData team{.Id = kBotId,
                      .SummonerCardInfo = MakeBase(deck.SummonerCardId, cardLevel, allocateUnitId),
                      .SpellCardIds = deck.GetSpellCards(),
                      .RuneIds = deck.GetRunes()};
  for (const int id : deck.GetChampionCards()) team.ChampionCardInfos.push_back({id, cardLevel});
  return team;
}

PlayerTeamData GetMainTeamData(TeamSide side) {
  PlayerTeamData team = MakePlayerTeam(G::Uid(), G::Uc(), AllocateUnitObjectId);
  team.Side = side;
  return team;
}

PlayerTeamData GetCampaignTeamData(int campaignId, TeamSide side) {
  const Campaign& campaign = Campaign::Table()[campaignId];
  PlayerTeamData team = MakeBotTeam(campaign.BotDeckId, campaign.CardLevel, AllocateUnitObjectId);
  team.Side = side;
  team.Nickname = campaign.Name;
  team.UserLevel = campaign.RequiredUserLevel;
  team.TierLevel = campaign.TierLevel;
  team.PlayerIconId = campaign.PlayerIconId;
  team.AiId = campaign.AiId;
  return team;
}

PlayerTeamData GetTutorialTeamData(int tutorialDeckId, TeamSide side) {
  const TutorialDeck& stage = TutorialDeck::Table()[tutorialDeckId];
  PlayerTeamData team = MakeBotTeam(stage.BotDeckId, stage.CardLevel, AllocateUnitObjectId);
  team.Side = side;
  team.Nickname = stage.Name.empty() ? BotNickname::GetRandomBotNickname() : stage.Name;
  team.UserLevel = 1;
  team.TierLevel = 1;
  team.PlayerIconId = G::Uc().User->PlayerIconId;
  team.AiId = stage.AiId;
  return team;
}

void PrepareCampaign(int campaignId, std::string mapName, GameModeType gameMode) {
  G::GameContext() = MakeContext(campaignId, std::move(mapName), gameMode, GetCampaignTeamData);
}

void PrepareTutorial(int tutorialDeckId, std::string mapName, GameModeType gameMode) {
  GameContext context = MakeContext(tutorialDeckId, std::move(mapName), gameMode, GetTutorialTeamData);
  context.IsOneGuardTowerMode =
      gameMode == GameModeType::Tutorial && TutorialDeck::Table()[tutorialDeckId].IsOneTowerMap;
  context.TutorialType = TutorialSequenceManager::GetOpenedInGameTutorialIncludeTraining(G::Uc().User->Tutorial);
  G::GameContext() = std::move(context);
}

void FinishGame(const RbFinishGame& finish) {
  const GameModeType mode = G::GameContext().GameMode;
  const UserTutorial stage = G::GameContext().TutorialType;
  if (mode != GameModeType::Tutorial && mode != GameModeType::Campaign) return;

  GameResultReceivedEvent event;
  event.Message.Result = GameRule::GetGameResult(finish.WinnerSide, G::GameContext().MyTeamSide);
  event.Message.GameModeType = mode;
  event.Message.RewardChestId = -1;
  event.Message.HonorChestPointMap = finish.HonorChestPointMap;
  G::EventSystem().Trigger(event);
  if (mode == GameModeType::Tutorial && event.Message.Result == GameResult::Victory) GrantTutorialVictory(stage);
}

}  // namespace velmor::OfflineHelper
