/*
 * Checks that whatever a player climbs or works through, be it levels, tiers, campaign stages,
 * achievements, quests or the tutorial, can be followed from start to end. Most checks compare a
 * row with the one before it, so they depend on the order of the rows and carry the last value
 * along in local variables. The tutorial tests instead join several tables: the stage's deck, its
 * reward chest, the starting user and the first champion upgrade.
 */
#include <set>

#include "content/tables/table_check.h"
#include "data/rows/achievement.h"
#include "data/rows/bot_user.h"
#include "data/rows/campaign.h"
#include "data/rows/card_donation.h"
#include "data/rows/card_level.h"
#include "data/rows/chest.h"
#include "data/rows/init_user.h"
#include "data/rows/levels.h"
#include "data/rows/player_icon.h"
#include "data/rows/quest.h"
#include "data/rows/tip.h"
#include "data/rows/tutorial.h"
#include "data/rules/game_rule.h"
#include "data/rules/tutorial_sequence.h"

namespace velmor {
namespace {

class Progression : public TableCheck {
 protected:
  template <class Row>
  static void CheckLadder(int Row::* price, std::string_view priceName) {
    // Starting at -1 lets the first level cost 0. From there each price must be higher than the
    // last, so 0, 10, 10 fails at the third level.
    int level = 0, lastPrice = -1;
    for (const Row& row : Row::Table()) {
      ++level;
      Require(row.Level == level && EidHelper::GetData(row.Id) == level, row, "Level",
              "must count from 1, as the id does");
      Require(std::exchange(lastPrice, row.*price) < row.*price, row, priceName, "must rise with the level");
    }
  }

  // Returns null if no row has the stage, so callers assert the result before they use it.
  static const TutorialDeck* FindStage(UserTutorial stage) {
    return TutorialDeck::Table().Find([=](const TutorialDeck& deck) { return deck.TutorialType == stage; });
  }
};

TEST_F(Progression, LaddersHaveNoGaps) {
  CheckLadder<UserLevel>(&UserLevel::RequiredExp, "RequiredExp");
  CheckLadder<TierLevel>(&TierLevel::RequiredRating, "RequiredRating");
  // RequiredGold is a member of the base CardLevel. The row type is spelled out because it could
  // not be deduced from that pointer.
  CheckLadder<SummonerCardLevel>(&CardLevel::RequiredGold, "RequiredGold");
  CheckLadder<ChampionCardLevel>(&CardLevel::RequiredGold, "RequiredGold");
  // Phases count from 1, one for each entry of PhaseChangeTime: three entries need the phases 1, 2
  // and 3.
  for (int phase = 1; phase <= std::ssize(GameRule::Data().PhaseChangeTime); ++phase) {
    RequireRow<PhaseLevel>(EidHelper::MakePhaseLevelId(phase));
  }
  // Using the number of rows as the last tip finds gaps: with tips 1, 2 and 4 there are three
  // rows, and the lookup of tip 3 fails.
  for (int tip = 1; tip <= Tip::Table().Count(); ++tip) RequireRow<Tip>(MakeId(EidHelper::Category::Tip, tip));
}

TEST_F(Progression, EveryTierCanBePlayed) {
  for (const TierLevel& tier : TierLevel::Table()) {
    Require(tier.DegradeRating < tier.RequiredRating, tier, "DegradeRating", "would drop whoever arrives");
    Require(!tier.MapTemplateNames.empty(), tier, "MapTemplateNames", "is empty");
    Require(BotUser::GetBotUserBaseInfoCount(tier.Level) > 0, tier, "Level", "has no bot");
    RequireRow<CardDonation>(EidHelper::MakeCardDonationId(tier.Level));
  }
}

TEST_F(Progression, CampaignStagesAreCompleteAndNeverGetEasier) {
  // Declared outside both loops, so the first stage of a group is also compared with the last
  // stage of the group before. Starting at 1 refuses a level of 0.
  int cardLevel = 1, userLevel = 1;
  for (const CampaignGroup& group : CampaignGroup::Table()) {
    Require(TierLevel::FindTierLevel(group.RequiredTierLevel), group, "RequiredTierLevel", "is no tier");
    for (const int id : group.CampaignIds) {
      const Campaign& stage = Campaign::Table()[id];
      Require(stage.BotDeckId && stage.AiId && stage.RewardChestId && stage.PlayerIconId, stage, "Id",
              "needs a deck, a bot, a chest and an icon");
      // The exchange stores this stage's level and returns the previous one. Equal levels pass.
      Require(std::exchange(cardLevel, stage.CardLevel) <= stage.CardLevel, stage, "CardLevel", "falls");
      Require(std::exchange(userLevel, stage.RequiredUserLevel) <= stage.RequiredUserLevel, stage, "RequiredUserLevel",
              "falls");
      // By now `userLevel` holds this stage's level, stored by the exchange above.
      Require(userLevel <= UserLevel::MaxLevel(), stage, "RequiredUserLevel", "cannot be reached");
    }
  }
}

// Of each type only the first record that a player holds advances.
TEST_F(Progression, AchievementsFormOneChainForEachType) {
  std::set<int> successors;
  for (const Achievement& row : Achievement::Table()) {
    const Achievement* next = Achievement::Table().TryGet(row.NextAchievementId);
    // An id that finds no row ends the chain.
    if (!next) continue;
    // The insertion fails if another row already leads to the same successor, so two chains cannot
    // merge. Since the goal must rise with every step, a chain cannot run in a circle either.
    Require(next->Type == row.Type && next->Goal > row.Goal && successors.insert(next->Id).second, row,
            "NextAchievementId", "must be a higher goal of the same type, and follow nothing else");
  }
  std::set<AchievementType> begun;
  // Needs the full set of successors, hence a second pass. A row that nothing leads to begins a
  // chain, and each type may have one: with 10, 50 and 100 linked, a separate 70 of the same type
  // fails.
  for (const Achievement& row : Achievement::Table()) {
    Require(successors.contains(row.Id) || begun.insert(row.Type).second, row, "Type", "begins a second chain");
  }
}

TEST_F(Progression, QuestsFitTheirCounter) {
  for (const Quest& quest : Quest::Table()) {
    Require(quest.Goal >= 1 && quest.Goal <= 255, quest, "Goal", "must be from 1 to 255");
    Require(!quest.GoodsRewards.empty(), quest, "GoodsRewards", "is empty");
  }
}

TEST_F(Progression, ThereAreIconsToFallBackOn) {
  for (const PlayerIconType type : {PlayerIconType::Default, PlayerIconType::Social}) {
    EXPECT_TRUE(PlayerIcon::Table().Find([=](const PlayerIcon& icon) { return icon.IconType == type; }))
        << "PlayerIconTable.json: no row has the IconType " << EnumName(type);
  }
}

TEST_F(Progression, TheTutorialHasItsOpponentsAndTexts) {
  for (const UserTutorial stage : TutorialSequenceManager::InGameTutorialIncludeTrainingPvpSequenceAry) {
    const TutorialDeck* deck = FindStage(stage);
    ASSERT_TRUE(deck) << "TutorialDeckTable.json: no row for " << EnumName(stage);
    Require(deck->BotDeckId && deck->AiId, *deck, "Id", "needs a deck and a bot");
  }
  // The whole maps are compared, so a stage that is missing or added fails just as a wrong number
  // of texts does.
  const std::map<UserTutorial, size_t> expected = {{UserTutorial::GuideForGainUltimateSpell, 5},
                                                   {UserTutorial::UnlockSecondTutorialChest, 1},
                                                   {UserTutorial::OpenSecondTutorialChest, 11}};
  std::map<UserTutorial, size_t> textCounts;
  for (const auto& row : TutorialPreGameTextSequence::Table())
    textCounts[row.TutorialType] = row.SequenceTextIds.size();
  EXPECT_EQ(textCounts, expected) << "TutorialPreGameTextSequenceTable.json, SequenceTextIds";
}

TEST_F(Progression, TheTutorialsChestPaysForTheUpgradeThatItTeaches) {
  const TutorialDeck* stage = FindStage(UserTutorial::InGameTutorialStage2);
  ASSERT_TRUE(stage);
  const Chest& chest = Chest::Table()[stage->RewardChestId];
  const InitUser& user = *InitUser::Table().begin();
  // Level 2 is the first upgrade a champion can get, and the one this chest has to cover.
  const auto& upgrade = ChampionCardLevel::Table()[EidHelper::MakeChampionLevelId(2)];

  Require(chest.Type == ChestType::TutorialForcedReward, *stage, "RewardChestId", "must be the forced reward");
  const auto& champions = chest.ChampionCardProbItems;
  // The size is tested first, so the list has an item before champions[0] is read. With a single
  // candidate there is no doubt which champion the player gets.
  Require(champions.size() == 1 && !user.Deck.ChampionCardsContains(champions[0].Goods.Value), chest,
          "ChampionCardProbItems", "must be one champion that is not in the starting deck");
  // The total must exceed the upgrade's cards, not just equal them: if 2 are required, a chest of
  // 2 fails and one of 3 passes.
  Require(chest.TotalCardCount > upgrade.RequiredCardCount, chest, "TotalCardCount", "is too few to upgrade");
  // The least gold the chest can give has to be enough, or the lesson would depend on luck.
  Require(chest.MinGold >= upgrade.RequiredGold, chest, "MinGold", "is too little to upgrade");
  const int nextLevelExp = UserLevel::Table()[EidHelper::MakeUserLevelId(user.Level + 1)].RequiredExp;
  // Takes the most experience the chest can give. Starting at 0, with up to 30 from the chest and
  // 10 from the upgrade, the next level must need more than 40.
  Require(user.Exp + chest.MaxExp + upgrade.GainedUserExp < nextLevelExp, upgrade, "GainedUserExp",
          "would interrupt the lesson with a level-up");
}

}  // namespace
}  // namespace velmor
