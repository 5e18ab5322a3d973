/*
 * Drives message boxes, toasts and the request indicator through the UI manager as a player would,
 * by tapping buttons, sending the back key or letting time pass. ShowMessageBox returns a handle
 * that outlives the box: a test waits for the box to show, closes it, waits for it to hide, and
 * then reads the answer from the handle. A box may also close with no answer, which callers must
 * tell apart from a negative one.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_player.h"
#include "support/ui/ui_test.h"
#include "ui/dialogs/boxes/message_box_dialog.h"

namespace velmor {
namespace {

using MessageBoxTest = UiTest;

TEST_F(MessageBoxTest, EachButtonGivesItsAnswer) {
  using enum QuestionResult;
  using Answers = std::map<std::string, QuestionResult>;
  // Each row lists the complete set of buttons for its type. Where there is a close button it
  // answers like the second button, except for OkMore, where it answers Ok.
  const std::pair<QuestionType, Answers> boxes[] = {
      {QuestionType::Ok, {{"OkButton", Ok}}},
      {QuestionType::Cancel, {{"CancelButton", Cancel}}},
      {QuestionType::OkCancel, {{"FirstButton", Ok}, {"SecondButton", Cancel}, {"CloseButton", Cancel}}},
      {QuestionType::RetryCancel, {{"FirstButton", Retry}, {"SecondButton", Cancel}, {"CloseButton", Cancel}}},
      {QuestionType::YesNo, {{"FirstButton", Yes}, {"SecondButton", No}, {"CloseButton", No}}},
      {QuestionType::ContinueStop, {{"FirstButton", Continue}, {"SecondButton", Stop}, {"CloseButton", Stop}}},
      {QuestionType::OkMore, {{"FirstButton", Ok}, {"SecondButton", More}, {"CloseButton", Ok}}},
      {QuestionType::Rating, {{"FirstButton", RatingNow}, {"SecondButton", RatingLater}}},
  };
  for (const auto& [type, answers] : boxes) {
    for (const auto& [button, answer] : answers) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << button);
      // A tap closes the box, so each button gets a box of its own.
      const auto box = WaitUntilShown(G::UiManager().ShowMessageBox(MessageCaption::Notice, "Well?", type));
      // Names missing from the row are checked too, so a button that should not be there fails the
      // test.
      for (const char* name : {"OkButton", "CancelButton", "FirstButton", "SecondButton", "CloseButton"}) {
        EXPECT_EQ(Sees(name), answers.contains(name)) << name;
      }
      Tap(button);
      WaitUntilHidden(box);
      EXPECT_EQ(box.Result<QuestionResult>(), answer);
    }
  }
}

TEST_F(MessageBoxTest, TheBackKeyGivesNoAnswer) {
  const auto box = WaitUntilShown(G::UiManager().ShowMessageBox(
      MessageCaption::Warning, Nls::Str("골드가 부족합니다.\n상점으로 이동하시겠습니까?"), QuestionType::YesNo));
  EXPECT_TRUE(G::Audio().IsPlaying("SFX_PopupCaution"));
  Wait(0.1f);
  Screenshot("message_box");
  EXPECT_TRUE(G::UiManager().SendEscapeToTopDialog());
  WaitUntilHidden(box);
  // No value at all, unlike the close button of the same box type, which answers No.
  EXPECT_FALSE(box.ReturnValue().has_value());
  EXPECT_FALSE(G::UiManager().SendEscapeToTopDialog());
}

TEST_F(MessageBoxTest, WithoutACaptionThereIsNoCloseButton) {
  // YesNo has a close button when it has a caption, as the table in the first test shows, so here
  // it is the empty caption that removes it.
  for (const QuestionType type : {QuestionType::None, QuestionType::YesNo, QuestionType::Rating}) {
    const auto box = WaitUntilShown(G::UiManager().ShowMessageBox("", "Well?", type));
    EXPECT_FALSE(Sees("CloseButton"));
    G::UiManager().HideModal(*box.Dialog());
  }
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsClosesByItsCloseButtonWithNoAnswer) {
  const auto box = WaitUntilShown(G::UiManager().ShowMessageBox(MessageCaption::Payment, "Paying", QuestionType::None));
  for (const char* name : {"OkButton", "CancelButton", "FirstButton", "SecondButton"}) EXPECT_FALSE(Sees(name)) << name;
  Tap("CloseButton");
  WaitUntilHidden(box);
  EXPECT_FALSE(box.ReturnValue().has_value());
}

TEST_F(MessageBoxTest, ABoxThatOnlyItsCallerClosesHasNeitherACloseButtonNorTheBackKey) {
  const auto box = G::UiManager().ShowMessageBox(MessageCaption::Payment, "Paying", QuestionType::None);
  // Called before the box has finished coming in, so the close button must already be missing when
  // it is first seen.
  box.Dialog<MessageBoxDialog>()->DisallowClosing();
  WaitUntilShown(box);
  EXPECT_FALSE(Sees("CloseButton"));
  // The key counts as handled although nothing closes, so it does not pass on to whatever lies
  // behind the box.
  EXPECT_TRUE(G::UiManager().SendEscapeToTopDialog());
  Wait(0.5f);
  EXPECT_TRUE(Sees(ByText("Paying")));
  // The ban holds for the player's ways of closing only; the caller can still hide the box.
  G::UiManager().HideModal(*box.Dialog());
}

TEST_F(MessageBoxTest, AToastReplacesTheLastAndClosesItself) {
  // Asked for five seconds, so its absence after about one second can only come from being
  // replaced.
  G::UiManager().ShowSimpleMessageBox("First", 5);
  Step(2);
  G::UiManager().ShowSimpleMessageBox("Second");
  Wait(0.9f);
  EXPECT_FALSE(Sees(ByText("First")));
  EXPECT_TRUE(Sees(ByText("Second")));
  // The toast is still on screen here, yet the query made for the top bar does not report it.
  EXPECT_FALSE(G::UiManager().GetLastModalHandleForTopBar());
  Wait(0.2f);
  EXPECT_FALSE(G::UiManager().GetLastModalHandle());
  EXPECT_EQ(G::UiManager().CurtainCount(), 0);
}

TEST_F(MessageBoxTest, TheIndicatorShowsLateAndGivesUpAfterTenSeconds) {
  Screen();
  G::UiManager().ShowCalling();
  Wait(1.4f);
  // A second request must not restart the delay: the icon is hidden at 1.4 seconds from the first
  // call and visible by 1.6.
  G::UiManager().ShowCalling();
  EXPECT_FALSE(Sees("Calling/Icon"));
  Wait(0.2f);
  // Two requests were made and one has ended, so the indicator stays.
  G::UiManager().HideCalling();
  EXPECT_TRUE(Sees("Calling/Icon"));
  Screenshot("request_indicator");

  // 1.4 + 0.2 + 8.8 = 10.4 seconds since the first call but only 9 since the second, so the limit
  // runs from the first.
  Wait(8.8f);
  EXPECT_FALSE(Sees("Calling"));
  EXPECT_EQ(TextOf("SimpleTextBoxDialog"), Nls::Str("요청이 실패했습니다. 다시 시도해 주세요."));
  Screenshot("toast");
  // The answer to a request that was already given up: the count stays at 0.
  G::UiManager().HideCalling();
  EXPECT_EQ(G::UiManager().CallingCount(), 0);
}

}  // namespace
}  // namespace velmor
