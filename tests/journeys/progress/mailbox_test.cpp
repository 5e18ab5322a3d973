/*
 * Covers the mailbox from its texts to the taking of gifts. Offline tests put posts straight into
 * the account and check the rows, their height and how long they are kept, as nothing can be taken
 * there. Online tests collect from the test server, where opened chests delay both the removal of
 * rows and the rise of the stat bar. The badge counts, the rows and the server's posts are
 * compared at each stage.
 */
#include "core/locale/nls.h"
#include "data/rows/chest.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/label.h"
#include "journeys/progress/progress_test.h"
#include "model/user_extensions.h"
#include "protocol/messages/posts.h"
#include "screens/progress/mailbox_dialog.h"
#include "ui/badges/badge_context.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/bars/stat_bar.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(MailboxTexts, ExpiryKeepsTheTwoLargestUnits) {
  const auto span = [](int days, int hours, int minutes) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
  };
  // The 30 minutes are dropped because days and hours are already two units. Below an hour only
  // the minutes are left, so 59 minutes stand alone.
  EXPECT_EQ(MakeExpireTimeText(span(1, 5, 30)), Nls::Format("{0}일 {1}시간", 1, 5));
  EXPECT_EQ(MakeExpireTimeText(span(0, 2, 0)), Nls::Format("{0}시간 {1}분", 2, 0));
  EXPECT_EQ(MakeExpireTimeText(span(0, 0, 59)), Nls::Format("{0}분", 59));
  // An expired post, or one from a clock far behind, never counts down below nothing.
  EXPECT_EQ(MakeExpireTimeText(span(-3, 0, 0)), Nls::Format("{0}분", 0));
  EXPECT_EQ(MakeExpireTimeText(DateTime::MinValue() - DateTime::FromCalendar(2024, 6, 3)), Nls::Format("{0}분", 0));
}

TEST(MailboxTexts, OnlyCountedGoodsShowAnAmount) {
  EXPECT_EQ(MakeRewardAmountText(Goods::Gold(300)), "x300");
  EXPECT_EQ(MakeRewardAmountText(Goods::Exp(1)), "x1");
  // Cards of a champion come in numbers and show them, while a spell or a rune is a single thing
  // and shows none. Neither does an amount of 0.
  EXPECT_EQ(MakeRewardAmountText(Goods::ChampionCard(110001, 3)), "x3");
  EXPECT_EQ(MakeRewardAmountText(Goods::Gold(0)), "");
  EXPECT_EQ(MakeRewardAmountText(Goods::SpellCard(120003)), "");
  EXPECT_EQ(MakeRewardAmountText(Goods::Rune(130001)), "");
}

// Offline the mailbox shows what the account holds, and nothing can be taken.
class OfflineMailboxTest : public GameTest {
 protected:
  OfflineMailboxTest() { StartOffline(); }

  // Without goods the post is a plain letter, which has nothing to collect.
  void Post(PostType type, std::string message, Goods goods = {}) {
    ChangeUser([&](TrackableUserContext& uc) {
      UserExtensions::GainPost(uc, UserPost::Create(0, type, std::move(message), {}, goods));
    });
  }
  Node* FirstRow() const {
    const auto rows = Selector("MailSlot").Matches();
    // Null when the mailbox has no rows.
    return rows.empty() ? nullptr : rows.front();
  }
};

TEST_F(OfflineMailboxTest, AnEmptyMailboxSaysSo) {
  Open("MailboxDialog");
  EXPECT_TRUE(Sees("MailboxDialog/Empty"));
  EXPECT_FALSE(Sees("CollectAllButton"));
  EXPECT_EQ(G::BadgeContext().NewMailCount(), 0);
  Screenshot("mailbox_empty");
}

TEST_F(OfflineMailboxTest, RowsShowTheirRewardsAndTime) {
  Post(PostType::Gift, "Here is some gold.", Goods::Gold(300));
  Post(PostType::Gift, "A chest for you.", Goods::Chest(Chest::Table().begin()->Id));
  Post(PostType::Mail,
       "Our guild meets every evening for friendly battles. Bring your best deck, share your replays in the chat, and "
       "ask for the cards you are missing: somebody always has a spare one to donate. See you on the field!");
  Post(PostType::Gift, "A spell.", Goods::SpellCard(120003));
  EXPECT_EQ(G::BadgeContext().NewMailCount(), 4);
  Open("MailboxDialog");
  Screenshot("mailbox");

  const auto rows = Selector("MailSlot").Matches();
  ASSERT_THAT(rows, SizeIs(4));
  EXPECT_EQ(TextOf(Selector("Amount").In(*rows[0])), "x300");
  // The icon of plain goods is 46 units wide and high, while a chest fills 64 and shows no amount.
  EXPECT_EQ(Get(Selector("Reward/Icon").In(*rows[0])).Size(), Vec2(46, 46));
  EXPECT_EQ(Get(Selector("Reward/Icon").In(*rows[1])).Size(), Vec2(64, 64));
  EXPECT_FALSE(Sees(Selector("Amount").In(*rows[1])));
  EXPECT_FALSE(Sees(Selector("CollectButton").In(*rows[2])));
  EXPECT_EQ(TextOf(Selector("Amount").In(*rows[3])), "");
  const int giftDays = GameRule::Data().ExpireDurationDayOfGift;
  // A little time has passed since the gift was posted, so just under the full term is left. If
  // that were 7 days, the row would say 6 days and 23 hours.
  EXPECT_EQ(TextOf(Selector("ExpireTime").In(*rows[0])), Nls::Format("{0}일 {1}시간", giftDays - 1, 23));
  // Only the gifts are left to count once the letter has been seen.
  EXPECT_EQ(G::BadgeContext().NewMailCount(), 3);

  WaitAndTap(Selector("CollectButton").In(*rows[0]));
  WaitFor(ByText(Nls::Str("오프라인 모드에서는 이용할 수 없습니다.")));
  // The refusal must leave the row in place, with its gift still in it.
  EXPECT_THAT(Selector("MailSlot").Matches(), SizeIs(4));
}

TEST_F(OfflineMailboxTest, AVeryLongLetterMakesItsRowTaller) {
  std::string essay;
  for (int i = 0; i < 12; ++i) essay += "The servers will rest tonight while the guild halls are repainted. ";
  Post(PostType::Mail, "Short.");
  Post(PostType::Mail, essay);
  Open("MailboxDialog");
  const auto rows = Selector("MailSlot").Matches();
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_GT(rows[1]->Size().y, 2 * rows[0]->Size().y);
  Label& message = Get(Selector("Message").In(*rows[1])).Require<Label>();
  // The laid-out size equals the one that was set, so the text has not been shrunk to fit and the
  // row has really grown.
  EXPECT_EQ(message.Layout().FontSize, message.FontSize);
  Screenshot("mailbox_long_letter");
}

TEST_F(OfflineMailboxTest, CollectAllIsOfferedForGiftsOnly) {
  Post(PostType::Mail, "Only a letter.");
  Open("MailboxDialog");
  const Node& frame = Get(Selector("MailboxDialog/Contents"));
  const Node& letters = Get(Selector("MailboxDialog/ScrollRect"));
  EXPECT_FALSE(Sees("CollectAllButton"));
  // With no button below them the letters reach down to the frame's foot, as near to it as to its sides.
  EXPECT_EQ(letters.Size().y, frame.Size().y - 112);
  Post(PostType::Mail, "Another letter.");
  // The dialog stays open, so two frames are run for it to take in the new post.
  Step(2);
  EXPECT_FALSE(Sees("CollectAllButton"));
  Post(PostType::Gift, "A gift.", Goods::Gold(10));
  Step(2);
  EXPECT_TRUE(Sees("CollectAllButton"));
  // The button takes 80 units from the letters: the gap to the frame grows from 112 to 192.
  EXPECT_EQ(letters.Size().y, frame.Size().y - 192);
}

TEST_F(OfflineMailboxTest, TheRowsAreKeptForFiveMinutesUnlessMailArrives) {
  Post(PostType::Mail, "First.");
  const UiDialogHandle mailbox = Open("MailboxDialog");
  // The reference turns false once its node is destroyed, which tells kept rows from rebuilt ones
  // even if they look the same.
  const Ref<Node> row = FirstRow();
  Back();
  WaitUntilHidden(mailbox);

  Post(PostType::Mail, "Second, unseen.");
  // One second short of the limit. The old row must survive, and the second letter must stay
  // unseen although the account holds it.
  Time.AdvanceSeconds(MailboxDialog::kRebuildSeconds - 1);
  const UiDialogHandle kept = Open("MailboxDialog");
  EXPECT_TRUE(row);
  EXPECT_THAT(Selector("MailSlot").Matches(), SizeIs(1));
  Back();
  WaitUntilHidden(kept);

  // One more second is enough although the mailbox has been opened in between, so the age counts
  // from the building of the rows and not from the last opening.
  Time.AdvanceSeconds(1);
  const UiDialogHandle rebuilt = Open("MailboxDialog");
  EXPECT_FALSE(row);
  EXPECT_THAT(Selector("MailSlot").Matches(), SizeIs(2));
  const Ref<Node> second = FirstRow();
  Back();
  WaitUntilHidden(rebuilt);

  // An announced post is fetched at once.
  G::BadgeContext().IncreasePostArrivalNoticeCount();
  Open("MailboxDialog");
  // Hardly any time has passed here, so only the announcement can have caused the rebuild. Opening
  // the mailbox also uses the announcement up.
  EXPECT_FALSE(second);
  EXPECT_FALSE(G::BadgeContext().IsNewPostArrived());
}

// The test server gives every new player a few gifts and a letter.
class OnlineMailboxTest : public OnlineGameTest {
 protected:
  OnlineMailboxTest() {
    StartOnline();
    SettleHome(*this);
  }

  std::vector<PostType> ServerPosts() {
    std::vector<PostType> types;
    // Reads the server's own account, so it tells what is really left there and not what the
    // client believes.
    for (const auto& [id, post] : Account().Uc.Posts) types.push_back(post.PostType);
    return types;
  }
};

TEST_F(OnlineMailboxTest, TakingAGiftFliesItsGoodsAndDropsItsRow) {
  const int gold = G::Uc().User->Gold;
  Open("MailboxDialog");
  EXPECT_THAT(Server.ReceivedOf<PqReloadPostData>(), SizeIs(2));
  ASSERT_THAT(Selector("MailSlot").Matches(), SizeIs(4));
  Screenshot("mailbox_online");

  WaitAndTap(Selector("CollectButton").In(*Selector("MailSlot").Matches()[0]));
  // The row goes only after the server has answered, so the number of rows is waited for. The
  // request names this one post alone.
  StepUntil([&] { return Selector("MailSlot").Matches().size() == 3; });
  EXPECT_EQ(G::Uc().User->Gold, gold + 300);
  EXPECT_THAT(Server.ReceivedOf<PqTakePost>().back().PostIds, SizeIs(1));
}

TEST_F(OnlineMailboxTest, CollectingAllOpensTheChestsAndLeavesTheLetters) {
  const int gems = G::Uc().User->GetGem();
  Open("MailboxDialog");
  WaitAndTap("CollectAllButton");
  WaitFor("OpenChestDialog");
  // The rows go once everything has been shown.
  EXPECT_THAT(Selector("MailSlot").Matches(), SizeIs(4));
  RevealChest(*this);

  // The three gifts are gone and the letter stays. With nothing left to collect, the button goes
  // too.
  StepUntil([&] { return Selector("MailSlot").Matches().size() == 1; });
  EXPECT_TRUE(Sees(ByTextContaining("Season two")));
  EXPECT_FALSE(Sees("CollectAllButton"));
  EXPECT_EQ(G::Uc().User->GetGem(), gems + 50);
  EXPECT_THAT(ServerPosts(), ElementsAre(PostType::Mail));
}

// The mail's own gold flies in at once; what the chest held waits, gold and dust alike, until the chest is closed.
TEST_F(OnlineMailboxTest, AChestsGoodsReachTheBarOnlyWhenItCloses) {
  const int gold = G::Uc().User->Gold;
  const int dust = G::Uc().User->Dust;
  const StatBarAccessor& bar = G::StatBar()->Accessor;
  Open("MailboxDialog");
  WaitAndTap("CollectAllButton");
  WaitFor("OpenChestDialog");
  // The player's data already holds the chest's gold at this point. Without any the bar could not
  // be caught running ahead, and the test would prove nothing.
  ASSERT_GT(G::Uc().User->Gold, gold + 300) << "the chest should hold gold";
  // Long enough for the mail's own gold to land, so that the bar is compared at rest. It must show
  // the 300 and nothing from the chest.
  Wait(3);
  EXPECT_EQ(bar.Gold_Text->Text, Format("{0:#,##0}", gold + 300));
  EXPECT_EQ(bar.Dust_Text->Text, Format("{0:#,##0}", dust));

  RevealChest(*this);
  // Once the chest is closed the bar must have caught up with the player's data, in gold and in
  // dust.
  EXPECT_EQ(bar.Gold_Text->Text, Format("{0:#,##0}", G::Uc().User->Gold));
  EXPECT_EQ(bar.Dust_Text->Text, Format("{0:#,##0}", G::Uc().User->Dust));
}

TEST_F(OnlineMailboxTest, APostTakenWhileTheMailboxWasClosedIsGoneOnReopening) {
  const UiDialogHandle mailbox = Open("MailboxDialog");
  WaitAndTap("CollectAllButton");
  WaitFor("OpenChestDialog");
  // Closes the mailbox while the chest still lies over it, so it is hidden when the rows would
  // otherwise be taken away.
  G::UiManager().HideModal("MailboxDialog");
  WaitUntilHidden(mailbox);
  RevealChest(*this);

  Open("MailboxDialog");
  // The rows are young enough to be kept, yet those of the taken posts must not come back with
  // them.
  EXPECT_THAT(Selector("MailSlot").Matches(), SizeIs(1));
  EXPECT_FALSE(Sees("CollectAllButton"));
}

}  // namespace
}  // namespace velmor
