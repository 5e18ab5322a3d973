/*
 * Plays the seven-day reward event, from the dialog that opens by itself to the claim and its
 * refusals. SlotStates reads all seven slots back from what they display, and Days builds the list
 * they should match, so one comparison covers the whole week. Online, StartEntered prepares the
 * event and the account before the client starts, and SetProgress later moves that account to
 * another day. Offline, RunEvent hands the event straight to the festival manager and enters the
 * local user.
 */
#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "data/festivals/festival_manager.h"
#include "engine/canvas/graphics/image.h"
#include "model/player_state.h"
#include "protocol/messages/user.h"
#include "resources/settings/application_config.h"
#include "screens/quests/daily_reward_dialog.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/areas.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/display/time_texts.h"
#include "ui/widgets/buttons/plate_button.h"

namespace velmor {
namespace {

using testing::SizeIs;
using State = DailyRewardSlot::State;

// What the seven days of the server's event show.
std::vector<State> SlotStates() {
  std::vector<State> states;
  for (const Node* node : Selector("DailyRewardDialog/Slots/SlotTemplate").Matches()) {
    const auto& slot = node->Require<DailyRewardSlot>();
    const bool isReceived = slot.Accessor.ReceivedText->ActiveSelf();
    // These checks run on every call, also inside a StepUntil condition. A slot must therefore
    // change as a whole: a curtain that came a frame before the received text would fail the test.
    EXPECT_EQ(slot.Accessor.Curtain->ActiveSelf(), isReceived);
    EXPECT_EQ(slot.Accessor.Icon->Grayscale, isReceived);
    EXPECT_EQ(slot.Accessor.Glow->ActiveSelf(), slot.Accessor.DayTextGlow->ActiveSelf());
    // Received is asked first, so a slot that is both received and glowing counts as received.
    states.push_back(isReceived ? State::Received : slot.Accessor.Glow->ActiveSelf() ? State::Receivable : State::None);
  }
  return states;
}

// Days(3, true) gives three Received, one Receivable and three None. The received count must lie
// between 0 and 7, and below 7 when today is receivable, because today's slot is the one right
// after the received ones.
std::vector<State> Days(int received, bool isTodayReceivable) {
  std::vector<State> states(7, State::None);
  std::fill_n(states.begin(), received, State::Received);
  if (isTodayReceivable) states.at(received) = State::Receivable;
  return states;
}

PlateLook ClaimLook() {
  return Selector("DailyRewardDialog/ClaimButton").Matches().at(0)->Require<PlateButton>().Look();
}

class DailyRewardTest : public OnlineGameTest {
 protected:
  // The event runs and the account has entered it before the client starts, so the client finds
  // both on its first login.
  void StartEntered() {
    server::RunDailyRewards(Server, false);
    StartOnline({.Edit = [](TrackableUserContext& uc) { server::EnterDailyReward(uc); }});
  }

  // Writes fresh progress to the server's account and waits for the client's copy. Only the index
  // is waited for: with an index that the client already has, this returns at once, even if the
  // received flag differs. The index is stored in a byte, so it must stay within 0 to 255.
  void SetProgress(int rewardIndex, bool received) {
    UserDailyReward progress;
    progress.RewardIndex = static_cast<uint8_t>(rewardIndex);
    progress.Received = received;
    Account().Uc.DailyRewards.Set(server::kDailyRewardFestivalId, progress);
    StepUntil([&] { return G::Uc().DailyRewards[server::kDailyRewardFestivalId].RewardIndex == rewardIndex; });
  }
};

TEST_F(DailyRewardTest, TodaysRewardWaitsOnTheMenuAndIsClaimedOnce) {
  StartEntered();
  // The menu's queue opens it by itself.
  WaitFor("DailyRewardDialog/ClaimButton");
  // The dialog is already open; this gives the test a handle to it.
  const UiDialogHandle dialog = G::UiManager().ShowPopup("DailyRewardDialog");
  Wait(0.5f);
  const bool isKorean = G::Config().LanguageCode == LanguageCode::Korean;
  EXPECT_EQ(TextOf("DailyRewardDialog/Title"), isKorean ? "일주일 내내 매일 선물" : "A gift for every day of the week");
  EXPECT_EQ(TextOf("DailyRewardDialog/RemainTimeText"),
            Format("{0} : {1}", Nls::Str("이벤트 종료까지 남은 시간"),
                   TimeExtension::MakeTimeRemainingFormatText(TimeSpan::FromDays(6))));
  // Nothing received yet: the first slot is open and the other six are plain.
  EXPECT_EQ(SlotStates(), Days(0, true));
  EXPECT_EQ(ClaimLook(), PlateLook::Ready);
  Screenshot("daily_reward");

  const int gold = G::Uc().User->Gold;
  WaitAndTap("DailyRewardDialog/ClaimButton");
  StepUntil([&] { return SlotStates() == Days(1, false); });
  EXPECT_EQ(G::Uc().User->Gold, gold + 200);
  EXPECT_EQ(ClaimLook(), PlateLook::Disabled);
  Wait(1.5f);
  Screenshot("daily_reward_claimed");

  Wait(0.5f);
  // The disabled button still takes the tap and answers with a message, but sends nothing: the
  // server has seen one claim after two taps.
  WaitAndTap("DailyRewardDialog/ClaimButton");
  WaitFor(ByText(Nls::Str("이미 획득 하셨습니다.")));
  EXPECT_THAT(Server.ReceivedOf<PqClaimDailyReward>(), SizeIs(1));
  EXPECT_TRUE(dialog.Visible());
}

TEST_F(DailyRewardTest, TheNextDayOffersTheNextReward) {
  StartEntered();
  WaitAndTap("DailyRewardDialog/ClaimButton");
  StepUntil([&] { return SlotStates() == Days(1, false); });
  Exit();
  // The clock moves while the client is closed, so the next launch meets the new day. One slot
  // stays received and the second opens.
  Time.Advance(TimeSpan::FromDays(1));
  Launch();
  WaitFor("DailyRewardDialog/ClaimButton");
  Wait(0.5f);
  EXPECT_EQ(SlotStates(), Days(1, true));
}

TEST_F(DailyRewardTest, TheMenuOpensItAgain) {
  StartEntered();
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilGone("DailyRewardDialog");
  WaitAndTap("TopBar/OptionButton");
  WaitAndTap("OptionMenuDialog/DailyReward");
  WaitFor("DailyRewardDialog/ClaimButton");
  // Nothing here closes the option menu; choosing the entry must do it.
  WaitUntilGone("OptionMenuDialog");
}

TEST_F(DailyRewardTest, AChestDayOpensTheChest) {
  StartEntered();
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilGone("DailyRewardDialog");
  // Index 3 is the fourth day. It is set while the dialog is closed, so the next opening fills the
  // slots from it.
  SetProgress(3, false);
  Open("DailyRewardDialog");
  EXPECT_EQ(SlotStates(), Days(3, true));
  WaitAndTap("DailyRewardDialog/ClaimButton");
  WaitFor("OpenChestDialog");
  EXPECT_TRUE(Account().Uc.DailyRewards[server::kDailyRewardFestivalId].Received);
}

TEST_F(DailyRewardTest, AnIndexPastTheLastDayChangesNoSlot) {
  StartEntered();
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilGone("DailyRewardDialog");
  Open("DailyRewardDialog");
  // The server answers for a day that this client does not show.
  SetProgress(12, false);
  // Scripts a successful answer, so the claim doesn't depend on what the server's own event would
  // make of index 12.
  Server.ReplyNext<PqClaimDailyReward>(Reply{.Message = PrClaimDailyReward{.Reward = Goods::Gold(50)}});
  WaitAndTap("DailyRewardDialog/ClaimButton");
  StepUntil([&] { return Server.ReceivedOf<PqClaimDailyReward>().size() == 1; });
  Wait(0.5f);
  // The slots were filled at index 0, before the progress moved. Index 12 has no slot among the
  // seven, so the successful claim marks none and the first stays open.
  EXPECT_EQ(SlotStates(), Days(0, true));
}

class OfflineDailyRewardTest : public GameTest {
 protected:
  void RunEvent(const std::string& titles) {
    // The event began a day ago and ends in 330.5 minutes. The half minute is slack: ten seconds
    // into the test 330 minutes and 20 seconds remain, which still shows as 330 minutes, where an
    // even 330 would already have dropped to 329.
    const DateTime now = Clock::UtcNow();
    G::FestivalManager().SetData(Json::Parse(Format(
        R"([{{"Type": "DailyReward", "Id": 9, "Countries": ["All"], "StartTime": "{0}", "EndTime": "{1}",
              "DailyRewardTitles": [{2}], "Rewards": ["G:10", "G:20", "G:30", "T:10010101", "S:100001:1", "C:110001:1", "K:120003"]}}])",
        now.AddDays(-1).ToIsoString(), now.AddMinutes(330.5).ToIsoString(), titles)));
    // The progress goes under 9, the Id of the event above. Default progress puts the user on the
    // first day with nothing received.
    ChangeUser([](TrackableUserContext& uc) { uc.DailyRewards.Set(9, {}); });
  }
};

TEST_F(OfflineDailyRewardTest, TheTitleFallsBackOnEnglishAndOnNothing) {
  StartOffline();
  RunEvent(R"({"LanguageCode": "Japanese", "Title": "毎日"}, {"LanguageCode": "English", "Title": "Every day"})");
  const UiDialogHandle dialog = Open("DailyRewardDialog");
  EXPECT_EQ(TextOf("DailyRewardDialog/Title"), "Every day");
  EXPECT_EQ(TextOf("DailyRewardDialog/RemainTimeText"),
            Format("{0} : {1}", Nls::Str("이벤트 종료까지 남은 시간"),
                   TimeExtension::MakeTimeRemainingFormatText(TimeSpan::FromMinutes(330))));
  // All seven slots share this path, and the first one is read: "G:10" shows as 10.
  EXPECT_EQ(TextOf("DailyRewardDialog/Slots/SlotTemplate/AmountText"), "10");
  Screenshot("daily_reward_cards");
  WaitAndTap("DailyRewardDialog/ClaimButton");
  WaitFor(ByText(Nls::Str("오프라인 모드에서는 이용할 수 없습니다.")));
  // The refusal leaves the first day open.
  EXPECT_EQ(SlotStates(), Days(0, true));
  WaitAndTap("DailyRewardDialog/CloseButton");
  WaitUntilHidden(dialog);

  // Replaces the event while the dialog is hidden. With neither the player's language nor English
  // among the titles, the title stays empty.
  RunEvent(R"({"LanguageCode": "Japanese", "Title": "毎日"})");
  Open("DailyRewardDialog");
  EXPECT_EQ(TextOf("DailyRewardDialog/Title"), "");
}

TEST_F(OfflineDailyRewardTest, WithoutAnEventItSaysSo) {
  StartOffline();
  const UiDialogHandle dialog = G::UiManager().ShowPopup("DailyRewardDialog");
  WaitFor(ByText(Nls::Str("진행중인 이벤트가 없습니다.")));
  // No button is pressed: the dialog goes away by itself after the message.
  StepUntil([&] { return !dialog.Visible(); });
}

}  // namespace
}  // namespace velmor
