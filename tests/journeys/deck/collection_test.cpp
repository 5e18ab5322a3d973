#include "journeys/deck/deck_test.h"
#include "model/rules/gains.h"
#include "ui/badges/badge_context.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using CollectionTest = DeckTest;

TEST_F(CollectionTest, ListsEveryCardByCategoryAndFollowsWhatIsFound) {
  StartOffline();
  const auto chooseCategory = [&](int index) { Choose(Get("CategoryToggleGroup").Child(index)); };
  Choose("CollectionButton");
  EXPECT_THAT(Listed(), ElementsAre(kOrrin, kMaple, 100003));
  EXPECT_THAT(TextOf("CountText"), EndsWith("1 / 3"));
  chooseCategory(1);
  EXPECT_THAT(Listed(), SizeIs(6));
  Screenshot("collection_champions");

  Choose("SpellTab");
  EXPECT_THAT(Listed(), SizeIs(9));
  Screenshot("collection_spells");
  TurnWheel("ScrollRect", -5);
  chooseCategory(2);
  EXPECT_THAT(Listed(), SizeIs(5));
  EXPECT_THAT(TextOf("CountText"), EndsWith("0 / 5"));
  ChangeUser([](auto& uc) { UserExtensions::GainGoods(uc, Goods::SpellCard(120205)); });
  EXPECT_THAT(TextOf("CountText"), EndsWith("1 / 5"));
  EXPECT_TRUE(Sees(Selector("RedBg").In(Get("CategoryToggleGroup").Child(2))));
  EXPECT_TRUE(Sees("SpellTab/RedBg"));
  Screenshot("collection_new_spell");
  Choose(Card(120205));
  EXPECT_FALSE(Sees("SpellTab/RedBg"));
  Choose("CloseButton");

  Choose("RuneTab");
  EXPECT_EQ(Listed().front(), kEpicSummonerRune);
  Screenshot("collection_runes");
  Choose("SpellTab");
  EXPECT_THAT(Listed(), Contains(kBoneRabble));
  Choose("GoBackButton");
  EXPECT_EQ(G::ActivePageNavigator()->CurrentPageName(), "Home");
}

}  // namespace
}  // namespace velmor
