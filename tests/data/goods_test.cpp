/*
 * Tests goods from their text form to weighted drawing, along with their names, links and the ids
 * of entities. Text such as "G:100" is parsed into Goods, and ProbItem pairs that with a weight
 * for ProbItemPicker. The picker draws from a shared generator, so tests copy its state first and
 * repeat the draws on the copy to know what to expect. That makes the number and order of draws
 * part of what is tested.
 */
#include "data/goods/goods.h"

#include "core/locale/nls.h"
#include "core/math/random.h"
#include "core/records/json_helper.h"
#include "data/entity_id.h"
#include "data/goods/goods_names.h"
#include "data/goods/prob_item.h"
#include "data/rows/champion_card.h"
#include "data/rows/rune.h"
#include "support/data/expect_error.h"
#include "support/data/test_data.h"

namespace velmor {
namespace {

using testing::ElementsAre;

std::vector<ProbItem> Items(std::string_view json) {
  return JsonHelper::DeserializeObject<std::vector<ProbItem>>(json);
}

TEST(Goods, ReadsAndWritesItsTextForm) {
  for (const char* text : {"S:12:3", "C:7:0", "K:5", "G:-5", "M:1", "D:2", "R:3", "E:4", "T:57", "P:6", "None"}) {
    EXPECT_EQ(Goods::TryParse(text).value().ToString(), text);
  }
  // A missing count means 1, and a count wraps at 16 bits: 70000 - 65536 = 4464. Parts that a type
  // does not use are ignored. Spaces and a plus sign are accepted around the number but not before
  // the type letter, and 3000000000 fails because it does not fit in an int.
  const std::pair<const char*, Goods> lenient[] = {
      {"S:12", Goods::SummonerCard(12, 1)}, {"S:12:70000", Goods::SummonerCard(12, 4464)},
      {"G: +500 ", Goods::Gold(500)},       {"G:5:9", Goods::Gold(5)},
      {"T:57:4", Goods::Chest(57)},         {"None:7", {}}};
  for (const auto& [text, goods] : lenient) EXPECT_EQ(Goods::TryParse(text), goods) << text;
  for (const char* text : {"", " G:500", "g:500", "X:1", "G", "G:", "G:5x", "G:3000000000", "S:1:"}) {
    EXPECT_FALSE(Goods::TryParse(text)) << text;
  }
  // This type has no text form, so it is written as an empty string.
  EXPECT_EQ((Goods{GoodsType::GemCash, 5}).ToString(), "");
  EXPECT_EQ(std::hash<Goods>()(Goods::SummonerCard(4, 2)), 7u);

  std::vector<Goods> list;
  // Spaces around the separator are dropped here, although a single goods text may not start with
  // one.
  EXPECT_TRUE(Goods::TryParseMultiple("G:10 | M:5", list));
  EXPECT_THAT(list, ElementsAre(Goods::Gold(10), Goods::Gem(5)));
  // Reading stops at the first bad entry. The list is started afresh, so it holds only what came
  // before that entry: the 10 gold, and not the gems after it.
  EXPECT_FALSE(Goods::TryParseMultiple("G:10|bad|M:5", list));
  EXPECT_THAT(list, ElementsAre(Goods::Gold(10)));
}

TEST(Goods, WeightedItemsArePairsInJson) {
  const std::vector<ProbItem> items = Items(R"([["G:100",30]])");
  // The adjusted weight starts out equal to the weight and is not written back to JSON.
  EXPECT_THAT(items, ElementsAre(ProbItem{Goods::Gold(100), 30, 30}));
  EXPECT_EQ(JsonHelper::SerializeObject(items), R"([["G:100",30]])");
  EXPECT_ERROR(Items(R"([["G:100", 30, 1]])"), "ProbItem");
  EXPECT_ERROR(Items(R"([["Q:1", 30]])"), "GoodsJsonConverter:Q:1");
}

TEST(Goods, ValidationReportsBrokenLinks) {
  std::vector<std::string> errors;
  const auto report = [&](const std::string& error) { errors.push_back(error); };
  // Stands in for the tables, with Rune 1 as the only row that exists. Gold passes because its
  // value is an amount and not a link to a row.
  const auto lookup = [](const RecordType& type, int id) { return type.Name == "Rune" && id == 1; };
  for (const Goods goods : {Goods::Gold(9), Goods::Rune(1), Goods::Rune(2), Goods::Chest(1)}) {
    goods.OnValidate(report, lookup);
  }
  ProbItem{Goods::SpellCard(3), 5, 5}.OnValidate(report, lookup);
  EXPECT_THAT(errors, ElementsAre("Goods has a broken link to Rune[2]", "Goods has a broken link to Chest[1]",
                                  "Goods has a broken link to SpellCard[3]"));
}

TEST(Goods, NamesAreInTheCurrentLanguage) {
  using namespace GoodsExtensions;
  const Service<Nls::State> nls;
  // Each line of the table is a key, a tab and its translation.
  Nls::LoadTableFromText(LanguageCode::English, "골드\tGold\n마법가루\tDust\n영웅 카드\tChampion Card", true);
  Nls::SetLanguage(LanguageCode::English);
  TestData data;
  data.Table<ChampionCard>(R"([{"Id": 1, "Name": "Wren"}])")
      .Table<Rune>(R"([{"Id": 2, "Name": "Oak", "DustOnGrind": 5}])");

  EXPECT_EQ(GetGoodsName(Goods::Gold(1234), true), "Gold 1,234");
  EXPECT_EQ(GetGoodsName(Goods::Dust(7), true), "Dust 7");
  EXPECT_EQ(GetGoodsName(Goods::Gold(7), false), "Gold");
  // With the amount, a card shows its own name and count. Without it, the name of the card type
  // follows instead.
  EXPECT_EQ(GetGoodsName(Goods::ChampionCard(1, 4), true), "Wren x4");
  EXPECT_EQ(GetGoodsName(Goods::ChampionCard(1, 4), false), "Wren Champion Card");
  EXPECT_EQ(GetGoodsName(Goods::Rune(2), true), "Oak");
  EXPECT_ERROR(GetGoodsName(Goods::Rune(3), true), "Key: 3");
  EXPECT_EQ(GetDustOnGrind(Goods::Rune(2)), 5);
  EXPECT_EQ(GetGoodsAmount(Goods::ChampionCard(1, 4)) + GetGoodsAmount(Goods::Rune(2)), 5);
}

TEST(ProbItemPicker, DrawsByWeightAndNeverTwice) {
  Service<ProbItemRandom> random{1u};
  // The values 0, 1 and 2 double as indexes into counts. With weights 1, 0 and 3, the first item
  // is expected in 4000 * 1 / 4 = 1000 draws and the second in none.
  const std::vector<ProbItem> items = Items(R"([["G:0", 1], ["G:1", 0], ["G:2", 3]])");
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[ProbItemPicker::Pick(items).Value];
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  const std::vector<ProbItem> single = Items(R"([["G:5", 1]])");
  EXPECT_EQ(ProbItemPicker::PickSingle(&single), Goods::Gold(5));
  EXPECT_EQ(ProbItemPicker::PickSingle(nullptr), Goods::Empty());

  EXPECT_THAT(*ProbItemPicker::PickMultiple(items, 2), testing::UnorderedElementsAre(Goods::Gold(0), Goods::Gold(2)));
  // Only two items have a weight above zero, so a third cannot be drawn and there is no result at
  // all, not a shorter one.
  EXPECT_FALSE(ProbItemPicker::PickMultiple(items, 3));
  EXPECT_THAT(*ProbItemPicker::PickMultiple(items, 0), ElementsAre());
  EXPECT_THROW(ProbItemPicker::PickMultiple(items, -1), std::invalid_argument);
  EXPECT_EQ(ProbItemPicker::Pick(Items(R"([["G:1", 0]])")), Goods::Empty());
  // The total must fit in an int at every step and not be negative. The first pair adds up to
  // 4000000000. The second list passes the limit at 2147483647 + 1, though the -1 would bring it
  // back. The third ends at -1.
  for (const char* weights : {R"([["G:1", 2000000000], ["G:2", 2000000000]])",
                              R"([["G:1", 2147483647], ["G:2", 1], ["G:3", -1]])", R"([["G:1", 2], ["G:2", -3]])"}) {
    EXPECT_THROW(ProbItemPicker::Pick(Items(weights)), std::out_of_range) << weights;
  }

  // Too few items to pick from fail before anything is drawn.
  const Random before = *random;
  EXPECT_FALSE(ProbItemPicker::PickMultiple(items, 4));
  // The copy gives the same next bits as the generator, so the failed pick used none of them.
  EXPECT_EQ(Random(before).NextBits(), random->NextBits());

  // Of two equal items the first leaves the pool, even when the later one was drawn.
  const std::vector<ProbItem> twins = Items(R"([["G:1", 1], ["G:2", 1], ["G:1", 1]])");
  for (int i = 0; i < 20; ++i) {
    // Repeats the picker's two draws on a copy: one over a total weight of 3, then one over the 2
    // that remain.
    Random dice = *random;
    const int first = dice.NextInt(0, 3);
    const int second = dice.NextInt(0, 2);
    // If the last item is drawn first, the first G:1 leaves and the pool is G:2, G:1, so a second
    // draw of 0 gives 2. If G:2 went first, only G:1 is left either way.
    const int expected = first == 1 || second == 1 ? 1 : 2;
    EXPECT_THAT(*ProbItemPicker::PickMultiple(twins, 2),
                ElementsAre(Goods::Gold(first == 1 ? 2 : 1), Goods::Gold(expected)));
  }
}

TEST(ProbItemPicker, FavoursTheCardsAPlayerHasFewestOf) {
  const std::vector<ProbItem> items = Items(R"([["C:1", 10], ["C:2", 10], ["C:3", 10], ["C:4", 10]])");
  std::vector<std::pair<int, int>> weights;
  // Card 4 is not in the counts and so counts as 0, card 2 has 1, card 1 has 2 and card 3 has 5.
  // The first 2 in that order have their weight multiplied by 3, from 10 to 30.
  for (const ProbItem& item :
       ProbItemPicker::CalcAdjustedProbItemsOrderByCardCount(items, {{1, 2}, {2, 1}, {3, 5}}, 2, 3)) {
    weights.emplace_back(item.Goods.Value, item.AdjustedWeight);
  }
  EXPECT_EQ(weights, (decltype(weights){{4, 30}, {2, 30}, {1, 10}, {3, 10}}));

  // Equal counts go by a double drawn from the shared generator for each item, in the items' order.
  Service<Random> shared{3u};
  for (int i = 0; i < 10; ++i) {
    Random dice = *shared;
    std::vector<std::pair<double, int>> draws;
    for (const ProbItem& item : items) draws.emplace_back(dice.NextDouble(), item.Goods.Value);
    std::ranges::sort(draws);
    std::vector<int> order;
    for (const ProbItem& item : ProbItemPicker::CalcAdjustedProbItemsOrderByCardCount(items, {}, 0, 1)) {
      order.push_back(item.Goods.Value);
    }
    EXPECT_THAT(order, ElementsAre(draws[0].second, draws[1].second, draws[2].second, draws[3].second));
    // Equal next bits show that exactly one double was drawn for each item.
    EXPECT_EQ(dice.NextBits(), Random(*shared).NextBits());
  }
}

TEST(EntityId, SplitsIntoCategoryAndNumberInAllThreeRanges) {
  using namespace EidHelper;
  // The size of the id decides how it splits. Up to 9999999 it is category * 10000 + number. Up to
  // 99999999 it is (category - 1000) * 10000000 + number, so 10010101 is 1001 and 10101. Above
  // that it is (category - 2000) * 100000000 + number. A negative id has category 0.
  const int cases[][3] = {{100001, 10, 1},           {9999999, 999, 9999}, {10010101, 1001, 10101},
                          {99999999, 1009, 9999999}, {100000007, 2001, 7}, {-5, 0, -5}};
  for (const auto [id, category, data] : cases) {
    EXPECT_EQ(GetCategory(id), static_cast<Category>(category));
    EXPECT_EQ(GetData(id), data);
    EXPECT_EQ(MakeId(static_cast<Category>(category), data), id);
  }
  EXPECT_EQ(GetChestId(ChestType::Honor, ChestRarityType::Rare, 2), 10030302);
  // Each set bit gives one id, numbered from 1 across blocks of 64. In block 1, bit 0 is 64 + 0 +
  // 1 = 65 and bit 63 is 64 + 63 + 1 = 128.
  EXPECT_THAT(MakeIdsFromFlagData(Category::SpellCard, 1, 1 | 1ull << 63, 64), ElementsAre(120065, 120128));
}

}  // namespace
}  // namespace velmor
