#include "data/rows/campaign.h"
#include "data/rows/chest.h"
#include "data/rows/init_user.h"
#include "data/rows/tutorial.h"
#include "net/offline/offline_helper.h"
#include "support/battle/starter_battles.h"

namespace velmor {
namespace {

// A player fresh from the tutorial has the starting deck at level 1, except that its lessons have put the champion of
// their chest, upgraded once, in the first champion's place. Auto play is the fairest stand-in for a newcomer at the
// mouse: it plays its cards on time, and no better than the bot of the player's side.
staged::Options NewcomerAgainstStage(const StarterBattleContent& content, const Campaign& stage, int seed) {
  staged::Options options{.Map = content.Maps.at(stage.MapTemplateName), .LocalSeed = seed};
  int nextUnitId = 1;
  const auto allocateUnitId = [&] { return nextUnitId++; };

  const UserTeam& deck = InitUser::Table().begin()->Deck;
  PlayerTeamData newcomer{
      .Id = 1,
      .Side = TeamSide::PlayerLeft,
      .BaseObjectSettingIndex = 0,
      .SummonerCardInfo =
          SummonerCardInfo{
              deck.SummonerCardId, 1, allocateUnitId(), allocateUnitId(), {allocateUnitId(), allocateUnitId()}},
      .SpellCardIds = deck.GetSpellCards(),
      .RuneIds = deck.GetRunes(),
      .AiId = GameRule::Data().AiDefaultId};
  for (const int id : deck.GetChampionCards()) newcomer.ChampionCardInfos.push_back({id, 1});
  const auto isUpgradeLesson = [](const TutorialDeck& row) {
    return row.TutorialType == UserTutorial::InGameTutorialStage2;
  };
  const Chest& lessonsChest = Chest::Table()[TutorialDeck::Table().Find(isUpgradeLesson)->RewardChestId];
  newcomer.ChampionCardInfos.at(0) = {lessonsChest.ChampionCardProbItems.at(0).Goods.Value, 2};

  PlayerTeamData bot = OfflineHelper::MakeBotTeam(stage.BotDeckId, stage.CardLevel, allocateUnitId);
  bot.Side = TeamSide::PlayerRight;
  bot.BaseObjectSettingIndex = 1;
  bot.AiId = stage.AiId;

  GameContext& context = options.Context;
  context.LocalUid = context.MasterUserUid = newcomer.Id;
  context.MapObjectName = stage.MapTemplateName;
  context.GameMode = GameModeType::Campaign;
  context.ModeExtraValue = stage.Id;
  context.PlayAlone = true;
  context.RandomSeed = seed;
  context.TeamDatas = {std::move(newcomer), std::move(bot)};
  for (PlayerTeamData& team : context.TeamDatas) team.SessionReleased = true;
  return options;
}

// Of `count` battles from seed 1 on, the share that the newcomer won.
double NewcomersShare(const StarterBattleContent& content, const Campaign& stage, int count) {
  int won = 0;
  for (int seed = 1; seed <= count; ++seed) {
    const BattleReport report = PlayWatchedBattle(NewcomerAgainstStage(content, stage, seed));
    EXPECT_TRUE(report.Problems.empty()) << stage.Name << ", seed " << seed << ": " << report.Problems.front();
    won += report.Winner == TeamSide::PlayerLeft;
  }
  return static_cast<double>(won) / count;
}

// Whoever has just finished the tutorial wins the first two stages at least two times in three, so that a stranger
// gets through the first on the first or second try. The third is a step up but no wall: about one win in two.
TEST(FirstStages, ANewcomerOnAutoPlayGetsThroughTheFirstThree) {
  const StarterBattleContent content;
  const struct {
    int StageId;
    double LeastShare;
  } stages[] = {{700001, 2.0 / 3}, {700002, 2.0 / 3}, {700003, 2.0 / 5}};
  for (const auto& [stageId, leastShare] : stages) {
    const Campaign& stage = Campaign::Table()[stageId];
    EXPECT_GE(NewcomersShare(content, stage, 100), leastShare) << stage.Name;
  }
}

}  // namespace
}  // namespace velmor
