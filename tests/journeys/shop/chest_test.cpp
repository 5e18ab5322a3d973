/*
 * Plays chests from their slots to the summary of their goods, both offline and against the
 * scripted server. WithChests prepares the slots, OpenSlot and StartCountdown work the dialog that
 * unlocks a chest, and Present passes over that and hands a ready result to the opening dialog.
 * StartCountdown returns once its dialog is done, so the slot can be opened again in its new
 * state. The countdown test moves Time forward instead of waiting, while the opening tests follow
 * the animation and read the clip that plays.
 */
#include <gmock/gmock.h>

#include "core/locale/nls.h"
#include "data/goods/goods_names.h"
#include "data/rows/rune.h"
#include "data/rows/spell_card.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_system.h"
#include "engine/canvas/graphics/label.h"
#include "journeys/shop/shop_test.h"
#include "model/player_state.h"
#include "net/session/session.h"
#include "protocol/messages/chests.h"
#include "screens/chests/chest_goods_slot.h"
#include "screens/chests/chest_tool_tip_dialog.h"
#include "screens/chests/open_chest_dialog.h"
#include "support/platform/scripted_phone.h"
#include "ui/dialogs/arguments/chest.h"
#include "ui/dialogs/ui_dialog_helper.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The first in a row of chest ids that lie 100 apart, one for each rarity. The fifth is 10010101 +
// 4 * 100 = 10010501, the royal chest.
constexpr int kWoodenChest = 10010101;
// Twenty minutes, so two gems to skip.
constexpr int kRoyalChest = 10010501;

// Clears the saved player's chests and fills the slots from 1 in the order of the list. An
// OpenableTime at the service's minimum stands for a countdown that has not begun, so the tests
// find the chest locked. The list is moved into the lambda because that runs after this function
// has returned.
SavedPlayer WithChests(std::vector<int> chestIds, int gems = 100) {
  return {.Edit = [chestIds = std::move(chestIds), gems](TrackableUserContext& uc) {
    uc.Chests.Clear();
    for (int slot = 1; const int id : chestIds) {
      uc.Chests.Set(slot++, {.ChestId = id, .OpenableTime = Clock::ServiceMinTime(), .HasAd = 1});
    }
    SetGems(uc, gems);
  }};
}

// Finds a row by its grade so that the tests need no card id. The result is dereferenced
// unchecked, so the table must have a row of that grade.
template <class Row>
int FirstOfGrade(CardGradeType grade) {
  return Row::Table().Find([&](const Row& row) { return row.Grade == grade; })->Id;
}

class ChestTest : public ShopTest {
 protected:
  // Reads the chest from the slot at the moment of the call, so make a change to the slot first
  // and open the dialog after it.
  UiDialogHandle OpenSlot(int slotId) {
    return Open("ChestOpenDialog", ChestOpenDialogArgument{G::Uc().Chests[slotId], slotId});
  }
  void StartCountdown(int slotId) {
    const UiDialogHandle dialog = OpenSlot(slotId);
    WaitAndTap("ChestOpenDialog/UnlockButton");
    StepUntil([&] { return dialog.IsDone(); });
  }
  OpenChestDialog& Present(ChestOpenResult result) {
    return *Open("OpenChestDialog", OpenChestDialogArgument{std::move(result)}).Dialog<OpenChestDialog>();
  }
};

TEST_F(ChestTest, CountsDownAndClosesWhenTheChestIsReady) {
  StartOffline(WithChests({kRoyalChest}));
  OpenSlot(1);
  EXPECT_EQ(TextOf("Gold/GainText"), "1000~1500");
  EXPECT_EQ(TextOf("CharacterCard/CountText"), "x8");
  Screenshot("chest-locked");
  // No advertisements here: the offer says so before it is tapped, and the tap says it again.
  EXPECT_EQ(TextOf("AdUnlockButton/Caption"), Nls::Str("No ads available"));
  Tap("AdUnlockButton");
  WaitFor(ByText(Nls::Str("시청할 수 있는 광고가 없습니다.")));
  StartCountdown(1);

  const UiDialogHandle dialog = OpenSlot(1);
  // Twenty minutes cost two gems, and the nine that are left after eleven cost one. The remaining
  // time is matched up to the tens of seconds, because a few moments have passed since the
  // countdown began and it already reads less than nine minutes.
  EXPECT_EQ(TextOf("InProgress/OpenButton/Price"), "2");
  Screenshot("chest-in-progress");
  Time.Advance(TimeSpan::FromMinutes(11));
  Step();
  EXPECT_EQ(TextOf("InProgress/OpenButton/Price"), "1");
  EXPECT_THAT(TextOf("InProgress/RemainTime"), testing::StartsWith("00:08:5"));
  // 11 + 9 makes the full twenty minutes, so the dialog has to close by itself, without a tap.
  Time.Advance(TimeSpan::FromMinutes(9));
  StepUntil([&] { return dialog.IsDone(); }, 1);
  EXPECT_TRUE(G::Uc().Chests[1].IsOpenable());
}

TEST_F(ChestTest, SkipsForExactlyItsPriceAndNoLess) {
  // Two gems are the exact price of one skip, so the first succeeds and leaves nothing for a
  // second.
  StartOnline(WithChests({kRoyalChest, kRoyalChest}, 2));
  StartCountdown(1);
  OpenSlot(2);
  EXPECT_FALSE(Sees("ChestOpenDialog/UnlockButton"));
  Screenshot("chest-other-in-progress");
  // The second tap must not pay again. The chest in slot 1 goes on counting down afterwards, which
  // the next dialog relies on.
  DoubleTap("OtherChestInProgress/OpenButton");
  RevealChest();
  EXPECT_EQ(G::Uc().User->GetGem(), 0);
  ExpectGoodsBarSettles();

  OpenSlot(1);
  Screenshot("chest-too-few-gems");
  Tap("InProgress/OpenButton");
  AnswerBox(Nls::Str("보석이 부족합니다.\n상점으로 이동하시겠습니까?"), QuestionResult::No);
  // Still the one request of the successful skip: the lack of gems is noticed before the server is
  // asked.
  EXPECT_THAT(Server.ReceivedOf<PqSkipChestOpenProgress>(), SizeIs(1));
}

TEST_F(ChestTest, StaysOpenAfterARefusalOrASkippedAdvertisement) {
  // Takes the phone's advertisements alone, before the start, so that the offer can be tapped
  // here.
  Options.Clients.Ads = Phone.Clients().Ads;
  StartOnline(WithChests({kWoodenChest}));
  const UiDialogHandle dialog = OpenSlot(1);
  EXPECT_FALSE(Sees("CharacterCard"));
  // Queued before the tap that sends the request. The dialog has to outlive this refusal, since
  // the same one is used for the advertisements below.
  Server.RefuseNext<PqUnlockChest>(ResultCode::LogicFail);
  Tap("ChestOpenDialog/UnlockButton");
  WaitForToast(Nls::Str(ResultCode::LogicFail));
  Phone.Ads.IsWatchedToTheEnd = false;
  EXPECT_EQ(TextOf("AdUnlockButton/Caption"), Nls::Str("Watch an ad"));
  WaitAndTap("AdUnlockButton");
  WaitForToast(Nls::Str("광고가 스킵되었습니다."));

  Phone.Ads.IsWatchedToTheEnd = true;
  WaitAndTap("AdUnlockButton");
  StepUntil([&] { return dialog.IsDone(); });
  EXPECT_TRUE(Server.ReceivedOf<PqUnlockChest>().back().WatchAd);
}

TEST_F(ChestTest, RevealsInOrderAndMarksWhatIsNew) {
  // The cards are saved as they stand after the chest has been granted. Of 110005 the player holds
  // 5 and the chest gives 5, so none were there before and the card is new; of 110006 one of the 6
  // was there already.
  StartOffline({.Edit = [](TrackableUserContext& uc) {
    uc.ChampionCards.Set(110005, {{{.Level = 1, .Count = 5}}});
    uc.ChampionCards.Set(110006, {{{.Level = 1, .Count = 6}}});
  }});
  const Goods epicSpell = Goods::SpellCard(FirstOfGrade<SpellCard>(CardGradeType::Epic));
  const Goods duplicate = Goods::Rune(FirstOfGrade<Rune>(CardGradeType::Rare));
  // The goods are given out of order on purpose, as the dialog sorts them. Eight go in and seven
  // are revealed, because experience gets no card of its own.
  const OpenChestDialog& dialog =
      Present({kRoyalChest,
               {Goods::PlayerIcon(140006), epicSpell, Goods::ChampionCard(110005, 5), Goods::Exp(5),
                Goods::ChampionCard(110006, 5), Goods::Dust(40), Goods::Gold(1250)},
               {duplicate}});
  // Neither Back nor a tap this early may close the dialog or spoil the opening, whose stages are
  // pictured next.
  Back();
  TapAt(kEmptySpot);
  Wait(0.6f);
  Screenshot("opening-1-closed");
  Wait(0.45f);
  Screenshot("opening-2-burst");
  WaitFor("CurrentSlot/GoodsSlot");

  std::vector<std::string> shown;
  while (!Sees("OpenChestDialog/CloseButton")) {
    // Read as soon as the card is there, while its clip is the one playing. The common prefix is
    // cut off, which needs a clip name at least that long.
    const std::string clip = dialog.Animation->PlayingClip().substr(std::strlen("OpenChestDialog_"));
    shown.push_back(TextOf("CurrentSlot/AmountText") + " " + clip);
    // For goods already owned, the first tap comes while the clip is still running and the second
    // moves on. The other clips are left to play to their end.
    if (clip == "AppearCard_Exist") {
      TapAt(kEmptySpot);
    } else {
      StepUntil([&] { return !dialog.Animation->IsPlaying(); });
    }
    Screenshot("opening-3-card" + std::to_string(shown.size()));
    TapAt(kEmptySpot);
  }
  EXPECT_THAT(shown, ElementsAre("1250 AppearCard_Exist", "40 AppearCard_Exist", "x5 AppearCard", "x5 AppearCard_Exist",
                                 "x1 AppearCard_Valuable", "x1 AppearCard_Exist", "x1 AppearCard_Exist"));

  // The close button appears before the summary has finished, so the button alone does not tell
  // that the marks are there.
  EXPECT_FALSE(dialog.IsAllAnimationCompleted());
  StepUntil([&] { return dialog.IsAllAnimationCompleted(); });
  Screenshot("opening-4-summary");
  EXPECT_EQ(Get("Line01").ChildCount(), 4);
  EXPECT_THAT(Selector("NewTag").Matches(), SizeIs(2));
  EXPECT_EQ(TextOf("DustText"), Format("+{0}", GoodsExtensions::GetDustOnGrind(duplicate)));
  // The lesson's line about the new champion stands on the first champion card that came out.
  G::EventSystem().Trigger(TutorialShowOpenChestTextEvent{.GoodsType = GoodsType::ChampionCard, .TextId = 860302});
  Step();
  const std::vector<Node*> slots = Selector("GoodsSlot").Matches();
  const auto champion =
      std::ranges::find_if(slots, [](Node* slot) { return slot->Require<ChestGoodsSlot>().Goods().Value == 110005; });
  // The iterator is dereferenced below, so the test must stop here if no slot holds the card.
  ASSERT_NE(champion, slots.end());
  EXPECT_NEAR(RectOf("OpenChestGuideText").Center().x, RectOf(**champion).Center().x, 1);
  EXPECT_NEAR(RectOf("OpenChestGuideText").Center().y, RectOf(**champion).Center().y, 1);
  Back();
  WaitUntilGone("OpenChestDialog");
}

// The summary grows for 0.5 s and then marks the duplicate. Stopped anywhere by a whole screen left at once, it still
// ends whole, and the lesson that waits for its end goes on. A slot that is gone meanwhile is passed over.
TEST_F(ChestTest, ASummaryCutShortStillShowsEveryMark) {
  StartOffline();
  const Goods duplicate = Goods::Rune(FirstOfGrade<Rune>(CardGradeType::Rare));
  struct Case {
    float KilledAfter;
    bool SlotGone;
  };
  // The moments fall at the very start, in the middle of the growth, and after its 0.5 s while the
  // duplicate is being marked. The last case removes the slot that the mark is meant for.
  for (const auto [killedAfter, slotGone] :
       {Case{0.0f, false}, Case{0.3f, false}, Case{0.65f, false}, Case{0.3f, true}}) {
    SCOPED_TRACE(testing::Message() << killedAfter << (slotGone ? " slot gone" : ""));
    const OpenChestDialog& dialog = Present({kRoyalChest, {Goods::Gold(100)}, {duplicate}});
    WaitFor("CurrentSlot/GoodsSlot");
    // The limit of twenty taps turns a dialog that is stuck into a failed assertion instead of an
    // endless loop.
    for (int taps = 0; taps < 20 && !Sees("OpenChestDialog/CloseButton"); ++taps) TapAt(kEmptySpot);
    ASSERT_TRUE(Sees("OpenChestDialog/CloseButton"));
    Wait(killedAfter);
    if (slotGone) {
      for (Node* slot : Selector("GoodsSlot").Matches()) {
        if (slot->Require<ChestGoodsSlot>().HasResult()) slot->Destroy();
      }
      Step();
    }
    // No frame passes between this and the checks, so the summary has to reach its final state
    // within the call itself.
    G::Animations().KillTweens();
    EXPECT_TRUE(dialog.IsAllAnimationCompleted());
    EXPECT_EQ(Get("OpenChestDialog/GoodsSlots").LocalScale(), Vec3(1));
    // With its slot destroyed there is no text to read, and ending without a crash is what counts.
    if (!slotGone) EXPECT_EQ(TextOf("DustText"), Format("+{0}", GoodsExtensions::GetDustOnGrind(duplicate)));
    Back();
    WaitUntilGone("OpenChestDialog");
  }
}

TEST_F(ChestTest, OpensEachRarityAndGoesStraightToTheSummaryWithNothingToShow) {
  StartOffline();
  for (int rarity = 1; rarity <= 6; ++rarity) {
    // Rarity 3, for example, gives 10010101 + 2 * 100 = 10010301. Experience has no card, so the
    // dialog reaches its summary without a tap and shows no slots there.
    const OpenChestDialog& dialog = Present({.ChestId = kWoodenChest + (rarity - 1) * 100, .Rewards = {Goods::Exp(5)}});
    Wait(0.4f);
    Screenshot("chest-model" + std::to_string(rarity));
    StepUntil([&] { return dialog.IsAllAnimationCompleted(); });
    EXPECT_THAT(Selector("GoodsSlot").Matches(), IsEmpty());
    WaitAndTap("OpenChestDialog/CloseButton");
    WaitUntilGone("OpenChestDialog");
  }
}

// The menu's announcements stop at a chest that waits, and go on once it is closed.
TEST_F(ChestTest, TheAnnouncementsAfterAWaitingChestFollowItsClosing) {
  StartOffline();
  WaitForScene("MainScene");
  MainContext& waiting = G::MainContext();
  // The result is put where the menu looks for a chest that waits, together with a maintenance
  // notice that has to come second.
  waiting.ChestOpenResult = ChestOpenResult{.ChestId = kWoodenChest, .Rewards = {Goods::Gold(100)}};
  waiting.IsMaintenanceProgress = true;
  waiting.MaintenanceMessage = "Back in an hour";
  UiDialogHelper::ShowMainSceneDialogs();
  WaitFor("OpenChestDialog");
  EXPECT_FALSE(Sees(ByText("Back in an hour")));

  RevealChest();
  WaitFor(ByText("Back in an hour"));
  // Begins to listen before the tap, so that the change of scene cannot be missed.
  const LogCapture log;
  WaitAndTap("MessageBoxDialog/OkButton");
  StepUntil([&] { return log.Contains("Scene LoginScene"); }, kPatience, "the way back to the title");
}

TEST_F(ChestTest, TheBubbleHangsFromItsIconWhateverItsHeight) {
  StartOffline();
  for (const int chestId : {kWoodenChest, kRoyalChest}) {
    Open("ChestToolTipDialog", ChestToolTipDialog::Argument{chestId, {100, 200, 0}});
    const Node& bubble = Get("ChestToolTipDialog/Contents");
    // The centre plus half the height is the top edge. It must be 127.5 for both chests, 72.5
    // below the 200 passed in, so a taller bubble grows downwards.
    EXPECT_FLOAT_EQ(bubble.Position().y + bubble.Size().y / 2, 127.5f);
    EXPECT_EQ(TextOf("TotalCard/CountText"), chestId == kWoodenChest ? "x4" : "x50");
    for (Node* caption : Selector("Caption").In("ChestToolTipDialog").Matches()) {
      // A caption has to fit on one line without shrinking below size 15.
      const TextLayout& layout = caption->Require<Label>().Layout();
      EXPECT_EQ(layout.LineCount, 1) << caption->Path();
      EXPECT_GE(layout.FontSize, 15) << caption->Path();
    }
    Screenshot("chest-bubble");
    TapAt(kEmptySpot);
    WaitUntilGone("ChestToolTipDialog");
  }
}

}  // namespace
}  // namespace velmor
