/*
 * Drives the ranking dialog through a running game and a scripted server, and reads back what a
 * player would see. WaitForRows holds a test until a tab shows the expected number of rows, then
 * PlaceOf and FrameOf turn a row's pictures into strings that can be compared. The tests cover
 * shared places, late and refused replies, an empty ranking and data that the client does not
 * recognise. Special replies and refusals are queued on Server before the dialog opens, because
 * opening it sends the request. The offline fixture checks the menu's entries without a server.
 */
#include "core/locale/nls.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"
#include "screens/rankings/ranking_dialog.h"
#include "screens/rankings/ranking_slots.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/guilds.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/rank_texts.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The last two digits count before the last one does: 21 gives 21st, but 11 and 111 both end in 11
// and give 11th and 111th. Zero and negative ranks come back as the bare number, without a suffix.
TEST(RankTest, OrdinalsFollowEnglish) {
  const std::vector<std::pair<int, std::string>> cases{{1, "1st"},     {2, "2nd"},   {3, "3rd"},     {4, "4th"},
                                                       {11, "11th"},   {12, "12th"}, {13, "13th"},   {21, "21st"},
                                                       {22, "22nd"},   {23, "23rd"}, {101, "101st"}, {111, "111th"},
                                                       {112, "112th"}, {0, "0"},     {-3, "-3"}};
  for (const auto& [rank, ordinal] : cases) EXPECT_EQ(RankExtension::ToOrdinal(rank), ordinal) << rank;
}

// A row's place as the player sees it: the medal's number, or the ordinal.
std::string PlaceOf(const Node& row) {
  // The medal is looked at first, and the text is read when the medal's node is off. An active
  // medal without a sprite gives "(loading)", so a comparison made too early fails with a clear
  // word instead of a null pointer.
  const auto* medal = row.Find<Image>("RankingIcon");
  if (medal->GetNode().ActiveSelf()) return medal->Sprite ? medal->Sprite->Name() : "(loading)";
  return ShownText(row.At("RankingText"));
}

// The frame's sprite tells the player's own row or guild from the others. A frame without a sprite
// gives an empty string.
std::string FrameOf(const Node& row) {
  const auto* frame = row.Find<Image>("Frame");
  return frame->Sprite ? frame->Sprite->Name() : "";
}

class RankingsTest : public OnlineGameTest {
 protected:
  // Searches again on each call, so rows that were built anew are found. Do not keep the pointers
  // once the dialog has closed.
  std::vector<Node*> Rows(const std::string& kind) { return Selector("RankingDialog/" + kind).Matches(); }
  void WaitForRows(const std::string& kind, size_t count) {
    // The count must match exactly, so a row too many times out just as a missing one does.
    StepUntil([&] { return Rows(kind).size() == count; }, kPatience, "the rows");
    // A row can be there before its medal has a sprite, and PlaceOf would then answer "(loading)".
    Wait(0.5f);
  }
};

TEST_F(RankingsTest, PlayersShareAPlaceForAnEqualRating) {
  StartOnline();
  Open("RankingDialog");
  // Five players that the server made, and the one who asks.
  WaitForRows("RankingUserSlot", 6);
  std::vector<std::string> places, names;
  for (const Node* row : Rows("RankingUserSlot")) {
    places.push_back(PlaceOf(*row));
    names.push_back(ShownText(row->At("Name")));
  }
  // Two players with equal ratings are both first, and the next is third, not second: two stand
  // above that one. Medals end at the third place, so from the fourth row on PlaceOf reads the
  // ordinal.
  EXPECT_THAT(places, ElementsAre("IconCommon/Ranking_Icon_01", "IconCommon/Ranking_Icon_01",
                                  "IconCommon/Ranking_Icon_03", "4th", "5th", "6th"));
  EXPECT_EQ(names.front(), "Astrid");
  // The asking player is last in this ranking. The own row has frame 03, while the first row,
  // which is Astrid's, has 01.
  const Node& own = *Rows("RankingUserSlot").back();
  EXPECT_EQ(ShownText(own.At("Name")), G::Uc().User->Name);
  EXPECT_EQ(FrameOf(own), "UiCommon/List_Slot_Frame_03");
  EXPECT_EQ(FrameOf(*Rows("RankingUserSlot").front()), "UiCommon/List_Slot_Frame_01");
  Screenshot("rankings_players");

  // The guilds that those players lead.
  WaitAndTap("RankingDialog/GuildsTab");
  WaitForRows("RankingGuildSlot", 3);
  places.clear();
  for (const Node* row : Rows("RankingGuildSlot")) places.push_back(PlaceOf(*row));
  EXPECT_THAT(places,
              ElementsAre("IconCommon/Ranking_Icon_01", "IconCommon/Ranking_Icon_01", "IconCommon/Ranking_Icon_03"));
  const Node& northwind = *Rows("RankingGuildSlot").front();
  EXPECT_EQ(ShownText(northwind.At("Name")), "Northwind");
  EXPECT_EQ(ShownText(northwind.At("LeaderName")), "Astrid");
  const RankingGuildSlotAccessor& shown = northwind.Require<RankingGuildSlot>().Accessor;
  EXPECT_EQ(shown.MemberCount_ValueText->Text, "1");
  EXPECT_EQ(shown.MemberCount_MaxText->Text, "/30");
  Screenshot("rankings_guilds");

  // Each tab fetches once.
  WaitAndTap("RankingDialog/PlayersTab");
  WaitAndTap("RankingDialog/GuildsTab");
  WaitAndTap("RankingDialog/PlayersTab");
  // The first showing of each tab sent its request, and the three further changes of tab above
  // must add none.
  EXPECT_THAT(Server.ReceivedOf<PqGetRankUsers>(), SizeIs(1));
  EXPECT_THAT(Server.ReceivedOf<PqGetRankGuilds>(), SizeIs(1));
}

TEST_F(RankingsTest, TheMenuLeadsToTheRankingsAndARowToItsProfile) {
  StartOnline();
  WaitAndTap("TopBar/OptionButton");
  WaitAndTap("OptionMenuDialog/Ranking");
  WaitForRows("RankingUserSlot", 6);
  WaitUntilGone("OptionMenuDialog");
  // The first row is Astrid's, so her name has to turn up in the profile that opens.
  WaitAndTap(*Rows("RankingUserSlot").front());
  WaitFor("ProfileDialog");
  StepUntil([&] { return Sees(ByText("Astrid")); });
}

TEST_F(RankingsTest, ARankingThatComesAfterItsDialogHasGoneIsDropped) {
  StartOnline();
  // The delay leaves a second between the arrival of the request and its reply, and the dialog is
  // hidden within it.
  Server.ReplyDelaySeconds = 1;
  Open("RankingDialog");
  StepUntil([&] { return !Server.ReceivedOf<PqGetRankUsers>().empty(); });
  // The dialog goes for good while the ranking is on its way.
  Get("RankingDialog").Require<RankingDialog>().Hide({}, true);
  // Three seconds outlast the delay of one, so by now the late reply has come and had its chance
  // to show rows.
  Wait(3);
  EXPECT_FALSE(Sees("RankingUserSlot"));
  Server.ReplyDelaySeconds = 0;
  Open("RankingDialog");
  WaitForRows("RankingUserSlot", 6);
  // A new dialog, which fetched for itself.
  EXPECT_THAT(Server.ReceivedOf<PqGetRankUsers>(), SizeIs(2));
}

TEST_F(RankingsTest, AFailedFetchIsTriedAgainAtTheNextShowing) {
  StartOnline();
  Server.RefuseNext<PqGetRankUsers>(ResultCode::LogicFail);
  const UiDialogHandle dialog = Open("RankingDialog");
  WaitFor(ByText(Nls::Str("The rankings could not be loaded.")));
  WaitAndTap("RankingDialog/CloseButton");
  WaitUntilHidden(dialog);
  Open("RankingDialog");
  WaitForRows("RankingUserSlot", 6);
  // The message of the failed fetch must not stay beside the rows of the second one.
  EXPECT_FALSE(Sees(ByText(Nls::Str("The rankings could not be loaded."))));
}

TEST_F(RankingsTest, TheOwnGuildStandsOutAndAnEmptyRankingSaysSo) {
  StartOnline();
  // An empty list replaces the server's own answer for one request. The guilds tab asks with a
  // different message and still gets its three rows.
  Server.ReplyNext<PqGetRankUsers>(Reply{.Message = PrGetRankUsers{}});
  const UiDialogHandle dialog = Open("RankingDialog");
  WaitFor(ByText(Nls::Str("Nobody is ranked yet.")));
  WaitAndTap("RankingDialog/GuildsTab");
  WaitForRows("RankingGuildSlot", 3);
  WaitAndTap("RankingDialog/CloseButton");
  WaitUntilHidden(dialog);

  // A guild of a country that this client does not know, whose leader the server has forgotten.
  server::Guilds& guilds = Server.State<server::Guilds>();
  // The player joins the first of them.
  guilds.Admit(*guilds.Find(1), Account(), GuildMemberGrade::Member);
  // With a rating of 2000 it stands below the two guilds that share the first place, so it takes
  // the third medal and the ranking grows to four rows. Three guilds exist already, so its id is
  // 4.
  server::ServerGuild& odd = guilds.Add({.LeaderUid = 999999, .Name = "Faraway", .Rating = 2000, .Locale = 99});
  // The membership and the new guild were written straight into the server's state, so the client
  // starts again and loads them.
  Exit();
  Launch();
  WaitForScene(SceneName::Main);
  // The empty reply queued earlier was used up by the first opening.
  Server.ReplyNext<PqGetRankUsers>(Reply{.Message = PrGetRankUsers{}});
  Open("RankingDialog");
  WaitAndTap("RankingDialog/GuildsTab");
  WaitForRows("RankingGuildSlot", 4);
  const std::vector<Node*> rows = Rows("RankingGuildSlot");
  EXPECT_EQ(FrameOf(*rows[0]), "UiCommon/List_Slot_Frame_03");
  EXPECT_EQ(FrameOf(*rows[1]), "UiCommon/List_Slot_Frame_01");
  EXPECT_EQ(ShownText(rows[2]->At("Name")), "Faraway");
  EXPECT_EQ(rows[2]->Find<Image>("Flag")->Sprite->Name(), "IconNationalFlag/None");
  EXPECT_EQ(ShownText(rows[2]->At("LeaderName")), Nls::Str("알수없음"));
  EXPECT_EQ(PlaceOf(*rows[2]), "IconCommon/Ranking_Icon_03");
  EXPECT_EQ(odd.Id(), 4);
}

TEST_F(RankingsTest, StrangeDataFromTheServerShowsAsUnknown) {
  StartOnline();
  Open("RankingDialog");
  WaitForRows("RankingUserSlot", 6);
  WaitAndTap("RankingDialog/CloseButton");
  WaitUntilGone("RankingDialog");

  // A tier that this client does not know, a very long name, and a player whom the server forgot.
  server::Account& odd = *Server.FindAccount(G::Uid() + 1);
  odd.Uc.User.Set(&UserData::TierLevel, uint8_t{77});
  odd.Uc.User.Set(&UserData::Name, std::string(60, 'W'));
  Exit();
  Launch();
  WaitForScene(SceneName::Main);
  // The order of the list fixes the rows: the odd account, a uid without an account, then the
  // asking player. The third medal on the last row shows that the unknown one still takes up a
  // place.
  Server.ReplyNext<PqGetRankUsers>(Reply{.Message = PrGetRankUsers{{odd.Uid, 999999, G::Uid()}}});
  Open("RankingDialog");
  WaitForRows("RankingUserSlot", 3);
  const std::vector<Node*> rows = Rows("RankingUserSlot");
  EXPECT_EQ(rows[0]->Find<Image>("Rating/Icon")->Sprite, nullptr);
  // The long name takes a second line rather than shrinking out of reach.
  Label& name = *rows[0]->Find<Label>("Name");
  EXPECT_EQ(ShownText(name.GetNode()), std::string(60, 'W'));
  EXPECT_GE(name.Layout().FontSize, 15);
  EXPECT_EQ(ShownText(rows[1]->At("Name")), Nls::Str("알수없음"));
  EXPECT_FALSE(rows[1]->At("Rating").ActiveSelf());
  EXPECT_EQ(PlaceOf(*rows[2]), "IconCommon/Ranking_Icon_03");
  Screenshot("rankings_unknown");
}

// Offline the menu's entries that live on the server say so, as the home page's Social button does, and open nothing.
class OfflineRankingsTest : public GameTest {};

TEST_F(OfflineRankingsTest, OfflineTheServersEntriesSaySo) {
  StartOffline();
  for (const std::string entry : {"Ranking", "Mailbox"}) {
    SCOPED_TRACE(entry);
    WaitAndTap("OptionButton");
    WaitAndTap("OptionMenuDialog/" + entry);
    const auto toast = ByText(Nls::Str("오프라인 모드에서는 사용이 불가능합니다."));
    WaitFor(toast);
    // Gives a dialog that opens by mistake the time to appear before the check that there is none.
    Wait(0.5f);
    EXPECT_FALSE(Sees(entry == "Ranking" ? "RankingDialog" : "MailboxDialog"));
    WaitAndTap("OptionMenuDialog/CloseButton");
    WaitUntilGone("OptionMenuDialog");
    // Both entries show the same words, so a toast left from the first would satisfy the wait for
    // the second.
    WaitUntilGone(toast);
  }
}

}  // namespace
}  // namespace velmor
