/*
 * Follows a quest through its dialog: claimed when finished, swapped for another when not, or
 * simply closed. The online tests usually edit the server's account, let the client catch up, and
 * then compare what the dialog shows with what both sides hold. The requests that the server
 * received tell whether a tap really sent something. A refused claim or swap leaves the dialog
 * open but can't be repeated in that opening, which is checked online and offline.
 */
#include "core/locale/nls.h"
#include "data/rows/player_icon.h"
#include "data/rows/quest.h"
#include "data/rules/game_rule.h"
#include "engine/canvas/graphics/image.h"
#include "model/player_state.h"
#include "model/rules/gains.h"
#include "model/rules/ownership.h"
#include "protocol/messages/user.h"
#include "support/launcher/online_game_test.h"
#include "ui/dialogs/arguments/profile.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// What a new player on the test server holds: the daily quest and two others.
constexpr int kDailyDrill = 420001;   // Grade 0, two ranked battles, dust.
constexpr int kWinningWays = 420002;  // Grade 1, three wins, gold.
constexpr int kBigSpender = 420007;   // Experience and the wolf's icon.
constexpr int kRollCall = 420009;     // Gold and a silver chest.
// The icon that kBigSpender gives; its sprite is named after this number.
constexpr int kWolfIcon = 140006;

// The quest is edited as a copy, so nothing changes in the account until Set puts it back. The
// other fields keep their values. The progress is stored in a byte, so it must stay within 0 to
// 255.
void SetProgress(TrackableUserContext& uc, int questId, int progress) {
  UserQuest quest = uc.Quests[questId];
  quest.Progress = static_cast<uint8_t>(progress);
  uc.Quests.Set(questId, quest);
}

class QuestDialogTest : public OnlineGameTest {
 protected:
  UiDialogHandle OpenQuest(int questId) { return Open("QuestDialog", QuestDialogArgument{questId}); }
  // Null once the account no longer has the quest, which is how a test sees that a swap removed
  // it.
  const UserQuest* ServerQuest(int questId) { return Account().Uc.Quests.TryGetValue(questId); }
};

TEST_F(QuestDialogTest, TheBannerLeadsToAFinishedQuestWhoseDustBringsTheTip) {
  StartOnline();
  // Beyond the goal of two on purpose, to see that the count is capped on display.
  SetProgress(Account().Uc, kDailyDrill, 5);
  WaitFor("QuestBanner/Button");
  const int dust = G::Uc().User->Dust;
  WaitAndTap("QuestBanner");
  WaitFor("QuestDialog/ClaimButton");
  // The banner has already opened the dialog; this gives the test a handle to it.
  const UiDialogHandle dialog = G::UiManager().ShowPopup("QuestDialog");
  Wait(0.5f);
  // More than the goal shows as the goal.
  EXPECT_EQ(TextOf("QuestDialog/Count"), "2");
  EXPECT_EQ(TextOf("QuestDialog/Goal"), "/2");
  EXPECT_EQ(TextOf("QuestDialog/Message"), Nls::Str("퀘스트 완료"));
  EXPECT_EQ(TextOf("QuestDialog/Dust/Amount"), "x30");
  // A finished quest can be claimed but no longer swapped.
  EXPECT_FALSE(Sees("QuestDialog/ChangeButton"));
  Screenshot("quest_completed");

  WaitAndTap("QuestDialog/ClaimButton");
  WaitFor("TutorialDustTipDialog");
  WaitUntilHidden(dialog);
  // The reward is compared on the client and the received mark on the server, so both sides must
  // have booked the claim.
  EXPECT_EQ(G::Uc().User->Dust, dust + 30);
  EXPECT_EQ(ServerQuest(kDailyDrill)->Received, 1);
  WaitAndTap("TutorialDustTipDialog/CloseButton");
  WaitUntilGone("TutorialDustTipDialog");
  // The banner goes on to the next quest.
  StepUntil([&] { return TextOf("QuestBanner/Message") == Quest::Table()[kWinningWays].Description; });
}

TEST_F(QuestDialogTest, AChestAnIconAndExperienceShowWhatTheyAre) {
  StartOnline();
  // Neither quest has any progress, so the dialog only shows its reward and closes with the
  // confirm button.
  for (const int id : {kBigSpender, kRollCall}) Account().Uc.Quests.Set(id, UserQuest{});
  Step(5);
  const auto spriteOf = [this](const std::string& path) {
    const Image& image = Get(path).Require<Image>();
    // An image without a sprite gives an empty name, so a missing picture fails the comparison
    // instead of crashing the test.
    return image.Sprite ? image.Sprite->Name() : std::string();
  };

  UiDialogHandle dialog = OpenQuest(kRollCall);
  // The goods name the chest; its picture goes by the chest's rarity.
  EXPECT_EQ(spriteOf("QuestDialog/Chest/Image"), "IllustChest/Chest_Rarity_Open_02");
  EXPECT_TRUE(Sees("QuestDialog/Gold"));
  Screenshot("quest_chest");
  WaitAndTap("QuestDialog/ConfirmButton");
  WaitUntilHidden(dialog);

  dialog = OpenQuest(kBigSpender);
  EXPECT_EQ(TextOf("QuestDialog/Exp/Amount"), "x50");
  EXPECT_EQ(spriteOf("QuestDialog/PlayerIcon/Image"), "IconPlayer/" + std::to_string(kWolfIcon));
  EXPECT_FALSE(Sees("QuestDialog/Dust"));
  WaitAndTap("QuestDialog/ConfirmButton");
  WaitUntilHidden(dialog);

  // An icon that the player has already is worth its dust.
  UserExtensions::UnlockPlayerIcon(Account().Uc, kWolfIcon);
  // The icon is unlocked on the server, but the dialog goes by the client's copy, so it must
  // arrive before the quest is opened again.
  StepUntil([] { return UserExtensions::HasPlayerIcon(G::Uc(), kWolfIcon); });
  OpenQuest(kBigSpender);
  EXPECT_FALSE(Sees("QuestDialog/PlayerIcon"));
  // The amount comes from the icon's own row, not from the quest, which showed no dust while the
  // icon was still new.
  EXPECT_EQ(TextOf("QuestDialog/Dust/Amount"), Format("x{0}", PlayerIcon::Table()[kWolfIcon].DustOnGrind));
}

TEST_F(QuestDialogTest, AnUnfinishedQuestIsSwappedOnceADay) {
  StartOnline();
  SetProgress(Account().Uc, kWinningWays, 1);
  Step(5);
  const UiDialogHandle dialog = OpenQuest(kWinningWays);
  const Quest& quest = Quest::Table()[kWinningWays];
  // An unfinished quest spells out its task: description, goal and unit, in place of the completed
  // message.
  EXPECT_EQ(TextOf("QuestDialog/Message"), Format("{0} {1} {2}", quest.Description, quest.Goal, Nls::Str("회")));
  EXPECT_EQ(TextOf("QuestDialog/Count"), "1");
  EXPECT_TRUE(Sees("QuestDialog/Gold"));
  EXPECT_FALSE(Sees("QuestDialog/Dust"));
  EXPECT_FALSE(Sees("QuestDialog/ClaimButton"));
  Screenshot("quest_in_progress");

  // Declining changes nothing.
  WaitAndTap("QuestDialog/ChangeButton");
  AnswerBox(Nls::Str("이 일일 퀘스트를 새로운 퀘스트로 교체하시겠습니까?"), QuestionResult::No);
  EXPECT_TRUE(dialog.Visible());
  WaitAndTap("QuestDialog/ChangeButton");
  AnswerBox(Nls::Str("이 일일 퀘스트를 새로운 퀘스트로 교체하시겠습니까?"), QuestionResult::Yes);
  WaitUntilHidden(dialog);
  EXPECT_EQ(ServerQuest(kWinningWays), nullptr);
  // The button was pressed twice and answered No, then Yes. One request in all means that
  // declining sent nothing.
  EXPECT_THAT(Server.ReceivedOf<PqRenewQuest>(), SizeIs(1));

  // The new quest has used up the day's swaps.
  int newId = 0;
  // The server picks the new quest, so its id isn't known here. It is found by its swap count,
  // which the others have at zero; newId stays 0 if there is none.
  for (const auto& [id, state] : G::Uc().Quests) {
    if (state.DailyRenewCount > 0) newId = id;
  }
  ASSERT_NE(newId, 0);
  // The checks below rest on this limit: a count of 1 uses up a limit of 1. With a higher one, the
  // new quest could still be swapped.
  EXPECT_EQ(GameRule::Data().MaxQuestDailyRenew, 1);
  OpenQuest(newId);
  EXPECT_FALSE(Sees("QuestDialog/ChangeButton"));
  EXPECT_TRUE(Sees("QuestDialog/ConfirmButton"));
}

TEST_F(QuestDialogTest, TheServersLimitOnSwapsKeepsTheDialogOpen) {
  StartOnline();
  const UiDialogHandle dialog = OpenQuest(kWinningWays);
  // Set before the tap, so the next swap request is the one refused. The client still thinks a
  // swap is allowed and offers the button, then takes it away once the server has answered.
  Server.RefuseNext<PqRenewQuest>(ResultCode::QuestRenewLimitExceed);
  WaitAndTap("QuestDialog/ChangeButton");
  AnswerBox(Nls::Str("이 일일 퀘스트를 새로운 퀘스트로 교체하시겠습니까?"), QuestionResult::Yes);
  WaitFor(ByText(Nls::Str(ResultCode::QuestRenewLimitExceed)));
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(Sees("QuestDialog/ChangeButton"));
}

TEST_F(QuestDialogTest, AFailedClaimIsOfferedAgainOnlyWhenTheDialogOpensAgain) {
  StartOnline();
  // Three wins meet the goal, so the claim button is offered.
  SetProgress(Account().Uc, kWinningWays, 3);
  Step(5);
  const int gold = G::Uc().User->Gold;
  UiDialogHandle dialog = OpenQuest(kWinningWays);
  Server.RefuseNext<PqClaimQuestReward>(ResultCode::LogicFail);
  WaitAndTap("QuestDialog/ClaimButton");
  WaitFor(ByText(Nls::Str(ResultCode::LogicFail)));
  // The message must be gone before the second tap, so that the tap meets the dialog alone.
  WaitUntilGone(ByText(Nls::Str(ResultCode::LogicFail)));
  WaitAndTap("QuestDialog/ClaimButton");
  Wait(1);
  EXPECT_TRUE(dialog.Visible());
  // Still one claim after two taps: the failed one has used up the button for this opening.
  EXPECT_THAT(Server.ReceivedOf<PqClaimQuestReward>(), SizeIs(1));

  WaitAndTap("QuestDialog/CloseButton");
  WaitUntilHidden(dialog);
  dialog = OpenQuest(kWinningWays);
  WaitAndTap("QuestDialog/ClaimButton");
  WaitUntilHidden(dialog);
  // Reopening the dialog makes the claim possible again. The second request goes through, and the
  // reward is paid once, 200 gold.
  EXPECT_THAT(Server.ReceivedOf<PqClaimQuestReward>(), SizeIs(2));
  EXPECT_EQ(G::Uc().User->Gold, gold + 200);
  // Only a daily quest explains dust.
  EXPECT_FALSE(Sees("TutorialDustTipDialog"));
}

TEST_F(QuestDialogTest, AQuestThatHasGoneClosesTheDialogUnasked) {
  StartOnline();
  SetProgress(Account().Uc, kWinningWays, 3);
  Step(5);
  const UiDialogHandle dialog = OpenQuest(kWinningWays);
  Account().Uc.Quests.Remove(kWinningWays);
  // The dialog is still open on a quest that the client has just lost. Waiting for the loss
  // matters, because a tap before it would send an ordinary claim.
  StepUntil([&] { return !G::Uc().Quests.ContainsKey(kWinningWays); });
  Tap("QuestDialog/ClaimButton");
  WaitUntilHidden(dialog);
  // The dialog noticed the loss by itself and closed without asking the server.
  EXPECT_THAT(Server.ReceivedOf<PqClaimQuestReward>(), IsEmpty());

  // Nor does one that is not there open at all.
  const UiDialogHandle gone = G::UiManager().ShowPopup("QuestDialog", QuestDialogArgument{kWinningWays});
  // Opening is asked for with a quest that doesn't exist; the handle must end up not visible with
  // no tap made.
  StepUntil([&] { return !gone.Visible(); });
}

TEST_F(QuestDialogTest, ANewDayReplacesThePaidQuestsAndAllowsSwapsAgain) {
  StartOnline();
  // Two different leftovers of the old day: a daily quest already paid, and another quest that has
  // used its swap.
  UserQuest paid = Account().Uc.Quests[kDailyDrill];
  paid.Received = 1;
  Account().Uc.Quests.Set(kDailyDrill, paid);
  UserQuest swapped = Account().Uc.Quests[kWinningWays];
  swapped.DailyRenewCount = 1;
  Account().Uc.Quests.Set(kWinningWays, swapped);
  Exit();
  // The day passes while the client is closed, so the change of day is met at the next login.
  Time.Advance(TimeSpan::FromDays(1));
  Launch();
  WaitForScene(SceneName::Main);
  // There is one daily quest, so it comes again.
  EXPECT_EQ(G::Uc().Quests[kDailyDrill].Received, 0);
  EXPECT_EQ(G::Uc().Quests[kWinningWays].DailyRenewCount, 0);
  // The paid quest was replaced, not added to: the number stays at three, while its received mark
  // and the other quest's swap count are back at zero.
  EXPECT_EQ(G::Uc().Quests.Count(), 3);
}

class OfflineQuestDialogTest : public GameTest {};

// Nothing is sent and nothing answers, so the dialog stays, and offers the same again only once it opens again.
TEST_F(OfflineQuestDialogTest, TheClaimAndTheSwapAreRefusedUntilTheDialogOpensAgain) {
  StartOffline({.Edit = [](TrackableUserContext& uc) {
    uc.Quests.Set(kDailyDrill, {});
    uc.Quests.Set(kWinningWays, {});
    // Must follow the Set of the same quest, since it reads the stored quest and writes it back.
    // Two battles finish the drill, while the other quest stays at zero and can be swapped.
    SetProgress(uc, kDailyDrill, 2);
  }});
  const std::string refusal = Nls::Str("오프라인 모드에서는 이용할 수 없습니다.");
  const std::string question = Nls::Str("이 일일 퀘스트를 새로운 퀘스트로 교체하시겠습니까?");
  // The first ask is refused; the second is not even asked.
  const auto expectRefusedOnce = [&](const std::string& button, bool isQuestioned) {
    WaitAndTap(button);
    if (isQuestioned) AnswerBox(question, QuestionResult::Yes);
    WaitFor(ByText(refusal));
    WaitUntilGone(ByText(refusal));
    WaitAndTap(button);
    Wait(1);
    EXPECT_FALSE(Sees(ByText(refusal)));
    EXPECT_FALSE(Sees(ByText(question)));
  };

  // The second round repeats the first exactly. It passes only if a new opening forgets the
  // earlier refusal and the quests came through unchanged.
  for (int opening = 0; opening < 2; ++opening) {
    UiDialogHandle dialog = Open("QuestDialog", QuestDialogArgument{kDailyDrill});
    expectRefusedOnce("QuestDialog/ClaimButton", false);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(G::Uc().Quests[kDailyDrill].Received, 0);
    WaitAndTap("QuestDialog/CloseButton");
    WaitUntilHidden(dialog);

    dialog = Open("QuestDialog", QuestDialogArgument{kWinningWays});
    expectRefusedOnce("QuestDialog/ChangeButton", true);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_TRUE(G::Uc().Quests.ContainsKey(kWinningWays));
    WaitAndTap("QuestDialog/CloseButton");
    WaitUntilHidden(dialog);
  }
}

}  // namespace
}  // namespace velmor
