/*
 * Checks the row types of the game data and the lookups that read the loaded tables, such as spell
 * lists, level costs, descriptions, bot decks, quests and AI triggers. Tests on the Rows fixture
 * fill small tables from JSON through its TestData and then call the row type's own functions, so
 * a table must be filled before a lookup that expects its rows. Several checks run with a table
 * left empty, which pins what a lookup gives without rows. Where chance is involved, a test
 * repeats the draw or installs a seeded generator and compares it with a copy.
 */
#include <functional>
#include <set>

#include "core/locale/nls.h"
#include "core/math/random.h"
#include "core/records/json_helper.h"
#include "data/goods/prob_item.h"
#include "data/loading/table_types.h"
#include "data/rows/achievement.h"
#include "data/rows/ai_trigger.h"
#include "data/rows/booster.h"
#include "data/rows/bot_deck.h"
#include "data/rows/bot_user.h"
#include "data/rows/card_level.h"
#include "data/rows/champion_card.h"
#include "data/rows/chest.h"
#include "data/rows/levels.h"
#include "data/rows/quest.h"
#include "data/rows/rune.h"
#include "data/rows/shop_product.h"
#include "data/rows/spell_card.h"
#include "data/rows/tutorial.h"
#include "data/rows/tutorial_trigger.h"
#include "data/user_team.h"
#include "support/data/expect_error.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using JsonHelper::DeserializeObject;
using testing::ElementsAre;

// Googletest builds a new fixture object for each test, so a test fills its tables through a
// TestData of its own and has to set up the rows it reads.
class Rows : public testing::Test {
 protected:
  TestData _data;
};

// Keeps the order of the list, so a check with ElementsAre pins the sorting as well as the choice
// of cards.
std::vector<int> Ids(const std::vector<const SpellCard*>& cards) {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const SpellCard* card : cards) ids.push_back(card->Id);
  return ids;
}

// An empty RefersTo marks a plain field. Any other value has to be found by FindTableType, and a
// failure prints the table and field that hold the bad name.
TEST_F(Rows, EveryReferenceNamesATable) {
  for (const TableType& type : AllTableTypes()) {
    for (const Field& field : type.RowType->Fields()) {
      EXPECT_TRUE(field.RefersTo.empty() || FindTableType(field.RefersTo)) << type.DataName() << "." << field.Name;
    }
  }
}

TEST_F(Rows, SpellListsHoldASummonersOwnAndTheCommonCards) {
  // With no table filled yet the maximum is 0 rather than an error.
  EXPECT_EQ(SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner(), 0);
  // The rows differ in one respect at a time: 1 belongs to no summoner (-1), 3 has no category, 4
  // is not enabled, and 5 and 6 belong to summoner 8.
  _data.Table<SpellCard>(R"([
      {"Id": 1, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": -1},
      {"Id": 2, "IsEnable": true, "SpellCardCategory": "Collectable", "SummonerCardId": 7},
      {"Id": 3, "IsEnable": true, "SummonerCardId": 7},
      {"Id": 4, "SpellCardCategory": "Basic", "SummonerCardId": 7},
      {"Id": 5, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": 8},
      {"Id": 6, "IsEnable": true, "SpellCardCategory": "Basic", "SummonerCardId": 8}])");

  // The first flag lets in cards that are not enabled and the second the common ones. With (false,
  // true) summoner 7 gets common card 1 and his own 2; with (true, false) card 1 drops out and the
  // disabled 4 comes in. Card 3 is missing both times for want of a category.
  EXPECT_THAT(Ids(SpellCard::GetCardsOnlyUsableOnDeck(7, false, true)), ElementsAre(1, 2));
  EXPECT_THAT(Ids(SpellCard::GetCardsOnlyUsableOnDeck(7, true, false)), ElementsAre(2, 4));
  // Unlike the deck lists above, this one keeps card 3, which has no category.
  EXPECT_THAT(Ids(SpellCard::GetCardsAll(7, false, true)), ElementsAre(1, 2, 3));
  // Summoner 8 reaches 3 with his own cards 5 and 6 and the common card 1.
  EXPECT_EQ(SpellCard::GetMaxSpellCountUsableOnDeckGroupBySummoner(), 3);
  EXPECT_EQ(SpellCard::MaxCardCount(), 5);
}

TEST_F(Rows, LevelCostsAddUp) {
  _data.Table<ChampionCardLevel>(R"([{"Id": 320001, "Level": 1}, {"Id": 320002, "Level": 2, "RequiredCardCount": 2},
                                     {"Id": 320003, "Level": 3, "RequiredCardCount": 4}])");
  // Each level maps to the sum of the costs up to and including it: 0, then 0 + 2 = 2, then 2 + 4
  // = 6. Level 1 names no cost and counts as 0.
  EXPECT_EQ(ChampionCardLevel::CumulativeRequiredCountMap(), (std::map<int, int>{{1, 0}, {2, 2}, {3, 6}}));
  EXPECT_EQ(SummonerCardLevel::MaxLevel(), 0);
}

TEST_F(Rows, ARuneDescribesEachBonusOnALine) {
  const Service<Nls::State> nls;
  // The status name in a description is looked up under this key, so the text and the language
  // have to be in place before the rune is described.
  Nls::LoadTableFromText(LanguageCode::English, "@StatusType.Armor\tArmor", true);
  Nls::SetLanguage(LanguageCode::English);
  const Rune rune = DeserializeObject<Rune>(R"({"ApplyStatus": [
      {"StatusType": "Armor", "TargetFlag": "Champion", "IsRate": true, "Value": 0.1},
      {"StatusType": "Armor", "TargetFlag": "Team, HonorBuilding", "Value": 2.5}]})");
  // A rate of 0.1 prints as 10%, while 2.5 without IsRate prints as it stands. HonorBuilding comes
  // out as the Summoner and GuardTower it covers, and Team follows them although the JSON names it
  // first. The last line ends in a newline too.
  EXPECT_EQ(rune.GetRuneDescription(), "Armor +10%(Champion)\nArmor +2.5(Summoner, GuardTower, Team)\n");
  EXPECT_EQ(Rune::GetMaxCollectableRuneCountGroupByType(), 0);
}

TEST(Booster, DescribesItselfWithItsFirstValue) {
  const Booster booster = DeserializeObject<Booster>(
      R"({"Description": "Spells cost {0} less for {1:0} s", "BoosterSpec": {"Values": [1.5, 30]}})");
  // Just {0} is filled in. The placeholder {1:0} stays in the text although a second value, 30, is
  // there.
  EXPECT_EQ(booster.GetDescription(), "Spells cost 1.5 less for {1:0} s");
  EXPECT_EQ(Booster{}.GetDescription(), "");
}

TEST_F(Rows, ABotDeckNeverFieldsAChampionTwice) {
  // At tier 1 the candidates are 1 and 2, since 3 unlocks at tier 2 and 4 is not enabled.
  _data.Table<ChampionCard>(R"([
      {"Id": 1, "IsEnable": true, "Type": "Tanker", "SortPriority": 2}, {"Id": 2, "IsEnable": true, "Type": "Tanker"},
      {"Id": 3, "IsEnable": true, "Type": "Tanker", "UnlockTierLevel": 2}, {"Id": 4, "Type": "Tanker"}])");
  const BotDeck deck = DeserializeObject<BotDeck>(R"({"ChampionCardId0": 8, "ChampionCardId1": 9, "ChampionCardId2": 2,
                                                      "RandomChampionType0": "All", "RandomChampionType1": "Tanker"})");
  // Slot 2 is fixed to champion 2, so the random slot 0 is left with 1, which replaces its 8. Slot
  // 1 then finds no free Tanker and falls back on its fixed id 9. Twenty rounds give a wrong draw
  // the chance to show.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(deck.GetChampionCards(1), ElementsAre(1, 9, 2));
  // Sorted by ascending SortPriority: 2 and 3 have the default 0 and come before 1 with its 2.
  // Card 4 is left out because it is not enabled.
  EXPECT_THAT(ChampionCard::GetSortedEnableCardIds(), ElementsAre(2, 3, 1));

  // One draw per candidate, of which the smallest wins.
  Service<Random> shared{5u};
  for (int i = 0; i < 10; ++i) {
    // The copy replays the draws the lookup is about to make without moving the shared generator.
    // At tier 2 the candidates are 1, 2 and 3, so an index from 0 to 2 plus one gives the id.
    Random dice = *shared;
    const int expected = RandomUtility::GetIndexOfSmallestDraw(dice, 3) + 1;
    EXPECT_EQ(ChampionCard::GetRandomChampionCardIs(ChampionTypeFlag::All, 2, {}), expected);
    // Equal next bits mean that the lookup used exactly as many draws as the copy did. The shared
    // generator is copied once more so that this check does not advance it.
    EXPECT_EQ(dice.NextBits(), Random(*shared).NextBits());
  }
}

TEST_F(Rows, ChestCopiesAreAllDealtOut) {
  std::vector<Goods> cards(3, Goods::ChampionCard(1, 0));
  // With fewer copies than cards, the first cards get one each and the last stays at 0.
  Chest::SetRewardCardsCount(cards, 2);
  EXPECT_THAT(cards, ElementsAre(Goods::ChampionCard(1, 1), Goods::ChampionCard(1, 1), Goods::ChampionCard(1, 0)));
  // The same vector is used for each total, so the counts have to be overwritten, not added to.
  // From 3 copies up no remainder may get lost and the last card gets at least one.
  for (int total = 3; total < 40; ++total) {
    Chest::SetRewardCardsCount(cards, total);
    EXPECT_EQ(cards[0].ValueExtra + cards[1].ValueExtra + cards[2].ValueExtra, total);
    EXPECT_GE(cards[2].ValueExtra, 1);
  }

  _data.Table<Chest>(R"([{"Id": 10020201}])");
  EXPECT_EQ(Chest::GetChestId(ChestType::Free, ChestRarityType::Uncommon, 1), 10020201);
  // An id that has no row in the table comes back as -1.
  EXPECT_EQ(Chest::GetChestId(ChestType::Free, ChestRarityType::Uncommon, 2), -1);
}

TEST_F(Rows, ANewQuestIsOfTheGradeUnlockedAndNotHeld) {
  _data.Table<Quest>(R"([{"Id": 1, "Grade": 1, "Weight": 9}, {"Id": 2, "Grade": 1, "Weight": 9, "UnlockTier": 3},
                         {"Id": 3, "Grade": 2, "Weight": 9}, {"Id": 4, "Grade": 1}, {"Id": 5, "Grade": 1, "Weight": 1}])");
  // Held quest 1, quest 2 for tier 3, quest 3 of grade 2 and quest 4 without a weight all drop
  // out, which leaves 5. Its weight is just 1 against the 9 of the others, so a faulty filter
  // would soon pick one of them.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Quest::PickNewQuest(std::array{1}, 1, 2), &Quest::Table()[5]);
  // Once 5 is held as well no candidate is left, and the answer is null rather than a repeated
  // quest.
  EXPECT_EQ(Quest::PickNewQuest(std::array{1, 5}, 1, 2), nullptr);
  EXPECT_EQ(Quest::PickNewQuest({}, 3, 9), nullptr);
}

TEST_F(Rows, BotsHaveNamesLocalesAndTiers) {
  // Asked before the nickname table is filled, so the locale falls back to Global.
  EXPECT_EQ(BotNickname::GetRandomBotNicknameAndLocale().Locale, LocaleCode::Global);
  _data.Table<BotNickname>(R"([{"Id": 1, "Name": "Mina", "LocaleCodeProbs": [["US", 0], ["KR", 30]]}])")
      .Table<TierLevel>(R"([{"Id": 330001}])")
      .Table<BotUser>(R"([{"Id": 1, "IsEnable": true, "TierLevel": 1}, {"Id": 2, "TierLevel": 1},
                          {"Id": 3, "IsEnable": true}, {"Id": 4, "IsEnable": true, "TierLevel": 2}])");

  EXPECT_EQ(BotNickname::GetRandomBotNickname(), "Mina");
  // US has weight 0 and can't be drawn, which makes KR certain.
  EXPECT_EQ(BotNickname::GetRandomBotNicknameAndLocale().Locale, LocaleCode::KR);
  // A locale and its weight are stored as a bare pair in an array, not as an object, and a third
  // element is refused.
  EXPECT_EQ(JsonHelper::SerializeObject(BotNickname::Table()[1].LocaleCodeProbs), R"([["US",0],["KR",30]])");
  EXPECT_ERROR(DeserializeObject<BotLocaleCodeProbs>(R"(["KR", 1, 2])"), "BotLocaleCodeProbs");
  // Just row 1 counts, for tier 1. Row 2 is not enabled, and tiers 0 and 2 give 0 although rows 3
  // and 4 are enabled.
  for (const int tier : {0, 1, 2}) EXPECT_EQ(BotUser::GetBotUserBaseInfoCount(tier), tier == 1 ? 1 : 0);
}

TEST_F(Rows, TheTutorialsRatingLeavesOutTheTrainingsAndFollowsATestsOwnChanges) {
  _data.Table<TutorialDeck>(R"([{"Id": 880001, "TutorialType": "InGameTutorialStage1", "RewardTierRating": 10},
                                {"Id": 880002, "TutorialType": "InGameTutorialStage6", "RewardTierRating": 20},
                                {"Id": 880003, "TutorialType": "InGameTrainingPvp1", "RewardTierRating": 40},
                                {"Id": 880004, "TutorialType": "InGameTrainingPvp2", "RewardTierRating": 80}])");
  // Only the two stages count, 10 + 20. The trainings' 40 and 80 stay out.
  EXPECT_EQ(TutorialDeck::SumOfRewardTierRating(), 30);
  // Rows lays the new row over the table and leaves the others in place, so the sum is 15 + 20 =
  // 35.
  _data.Rows<TutorialDeck>(R"([{"Id": 880001, "RewardTierRating": 15}])");
  EXPECT_EQ(TutorialDeck::SumOfRewardTierRating(), 35);
  // Turning a training into a stage through its row adds its 40 to the 35. A sum remembered from
  // the earlier call would miss this.
  _data.Row<TutorialDeck>(880003).TutorialType = UserTutorial::InGameTutorialStage2;
  EXPECT_EQ(TutorialDeck::SumOfRewardTierRating(), 75);
}

TEST_F(Rows, WeightedPicksDrawFromGeneratorsOfTheirOwn) {
  _data.Table<Quest>(R"([{"Id": 1, "Grade": 1, "Weight": 1}, {"Id": 2, "Grade": 1, "Weight": 1}])");
  const std::vector<BotLocaleCodeProbs> locales{{LocaleCode::US, 1}, {LocaleCode::KR, 1}};
  const std::vector<ProbItem> items{{Goods::Gold(1), 1, 1}, {Goods::Gold(2), 1, 1}};
  Service<Random> shared{1u};
  Service<QuestRandom> quests{2u};
  Service<BotNameRandom> names{3u};
  Service<ProbItemRandom> goods{4u};
  // Taken before the first pick, to show at the end that no pick touched the shared generator.
  const Random sharedBefore = *shared;
  // Own refers to the generator inside the service, so writing to it changes what the pick draws
  // from.
  const struct {
    Random& Own;
    std::function<int()> Pick;
  } picks[] = {
      {*quests, [] { return Quest::PickNewQuest({}, 1, 1)->Id; }},
      {*names, [&] { return static_cast<int>(BotNickname::PickLocaleCode(locales)); }},
      {*goods, [&] { return ProbItemPicker::Pick(items).Value; }},
      {*goods, [&] { return ProbItemPicker::PickMultiple(items, 1)->front().Value; }},
  };
  for (const auto& [own, pick] : picks) {
    const Random ownBefore = own;
    std::vector<int> first(40);
    std::ranges::generate(first, pick);
    // Rewinding the picker's own generator has to bring back the same 40 results. A pick that drew
    // from elsewhere would diverge.
    own = ownBefore;
    std::vector<int> again(40);
    std::ranges::generate(again, pick);
    EXPECT_EQ(first, again);
    // Both outcomes have equal weight and must both occur, or else a constant pick would pass the
    // comparison above.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 2u);
  }
  EXPECT_EQ(Random(sharedBefore).NextBits(), shared->NextBits());
}

TEST_F(Rows, AnAiTriggerIsValidOnlyForADeckWithItsCards) {
  _data.Table<SpellCard>(
      R"([{"Id": 1, "SpellCardCategory": "Basic"}, {"Id": 2, "SpellCardCategory": "Basic"}, {"Id": 3}])");
  // The cases turn on what the deck holds: champion 5 and spell 1. Spell 2 has a category but is
  // not in the deck, so it fails, while spell 3 has none and passes without being there. An id
  // left out reads as 0 and is refused. A champion id of -1 is accepted for a spawn but not for
  // the ready check of an active skill. A null condition is skipped.
  const AiDeck deck{.SummonerCardId = 7, .ChampionCardIds = {5}, .SpellCardIds = {1}};
  const std::pair<std::string, bool> cases[] = {
      {R"("Conditions": [null, {"$type": "AiTriggerConditionPlayTime"}])", true},
      {R"("Actions": [{"$type": "AiTriggerActionSpawnChampion", "ChampionId": -1}])", true},
      {R"("Actions": [{"$type": "AiTriggerActionSpawnChampion"}])", false},
      {R"("Actions": [{"$type": "AiTriggerActionExecuteActiveSkill", "ChampionId": 5}])", true},
      {R"("Conditions": [{"$type": "AiTriggerConditionChampionInCool", "ChampionId": 6}])", false},
      {R"("Conditions": [{"$type": "AiTriggerConditionActiveSkillReady", "ChampionId": -1}])", false},
      {R"("Actions": [{"$type": "AiTriggerActionCastSpell", "SpellId": 1}])", true},
      {R"("Actions": [{"$type": "AiTriggerActionCastSpell", "SpellId": 2}])", false},
      {R"("Conditions": [{"$type": "AiTriggerConditionSpellReady", "SpellId": 3}])", true},
      {R"("Conditions": [{"$type": "AiTriggerConditionSpellReady"}])", false},
      {R"("Actions": [{"$type": "AiTriggerActionCastSpell", "SpellId": 0}])", false},
  };
  for (const auto& [members, isValid] : cases) {
    // SummonerId -1 fits any deck, so the result depends on the spliced members alone.
    EXPECT_EQ(DeserializeObject<AiTrigger>(R"({"SummonerId": -1, )" + members + "}").IsValid(deck), isValid) << members;
  }
  EXPECT_TRUE(AiTrigger{.SummonerId = 7}.IsValid(deck));
  EXPECT_FALSE(AiTrigger{.SummonerId = 8}.IsValid(deck));
}

TEST_F(Rows, TutorialActionsAreVisitedAsTheirOwnClass) {
  const auto trigger = DeserializeObject<TutorialTrigger>(R"({"Actions": [
      {"$type": "TutorialTriggerActionChampionTipDlg", "MainTitleTextId": 1, "SubTitleTextId": 2}]})");
  int sum = 0;
  EXPECT_TRUE(TutorialTriggerActionKinds::Visit(*trigger.Actions[0], [&](const auto& action) {
    // The lambda is compiled for each kind of action, and the test on SubTitleTextId lets it
    // compile for kinds that lack that member. The sum 1 + 2 is reached only if the action arrives
    // as its concrete class.
    if constexpr (requires { action.SubTitleTextId; }) sum = action.MainTitleTextId + action.SubTitleTextId;
  }));
  EXPECT_EQ(sum, 3);
  EXPECT_ERROR(DeserializeObject<TutorialTrigger>(R"({"Actions": [{"$type": "AiTriggerActionCastSpell"}]})"),
               "AiTriggerActionCastSpell");
}

// These count up event by event; the others are read off the player as he stands.
TEST(Achievement, OnlyTheTypesCountedByEventAreCumulative) {
  using enum AchievementType;
  std::vector<AchievementType> cumulative;
  // Walking the whole enum also catches a type that becomes cumulative without being listed below.
  for (const AchievementType type : EnumValues<AchievementType>()) {
    if (IsCumulativeType(type)) cumulative.push_back(type);
  }
  EXPECT_THAT(cumulative, ElementsAre(GiveCount, PvpWinCount, JoinGuild, FriendBattle));
}

TEST_F(Rows, AwkwardMembersSurviveJson) {
  constexpr std::string_view kSpec = R"({"IsRateStatus":[true,false]})";
  // The text must come back unchanged, so members that were not set are not written out.
  EXPECT_EQ(JsonHelper::SerializeObject(DeserializeObject<BoosterSpec>(kSpec)), kSpec);
  // A missing list stays unset, whereas an empty one counts as given.
  EXPECT_FALSE(DeserializeObject<ShopProduct>("{}").Goods);
  EXPECT_TRUE(DeserializeObject<ShopProduct>(R"({"Goods": []})").Goods);
}

TEST(UserTeam, SlotsWorkAsLists) {
  // Each list is fitted to its slots: the fourth champion is dropped, and the three spells are
  // padded with zeros to eight.
  UserTeam team = UserTeam::Create("", 9, std::array{1, 2, 3, 4}, std::array{5, 6, 5}, std::array{1, 2, 3, 4, 5, 6, 7});
  EXPECT_THAT(team.GetChampionCards(), ElementsAre(1, 2, 3));
  EXPECT_THAT(team.GetSpellCards(), ElementsAre(5, 6, 5, 0, 0, 0, 0, 0));
  EXPECT_EQ(team.RuneId6, 7);
  // Card 5 is in slots 0 and 2, and the first of them is reported.
  EXPECT_EQ(team.GetSpellCardIndexOf(5), 0);
  EXPECT_FALSE(team.ChampionCardsContains(4));
  // Seven runes fill slots 0 to 6, so 7 is the first index out of range.
  EXPECT_THROW(team.GetRune(7), std::out_of_range);
  // An empty list clears the slots to 0 instead of leaving the old runes.
  team.SetRunes({});
  EXPECT_EQ(team.GetRune(6), 0);
}

}  // namespace
}  // namespace velmor
