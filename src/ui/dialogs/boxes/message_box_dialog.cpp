/*
 * Turns a `QuestionType` into visible buttons and closes the box with the result tied to the one
 * pressed. `OnShow` writes the texts, grows the box, hides the buttons and then brings back those
 * that the type needs, taking the two-button types from the table in `FindChoicePair`. `Offer`
 * binds a button to its result, which `OnButtonClick` passes to `Hide`.
 */
#include "ui/dialogs/boxes/message_box_dialog.h"

#include <algorithm>
#include <array>

#include "engine/canvas/graphics/label.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

// A long message makes the box taller, by this much at most.
constexpr float kMaxGrowth = 240;

struct Choice {
  const char* TextKey;
  QuestionResult Result;
};

// `Choices` follow the order of the dialog's `Buttons`: the first choice goes on the first button.
struct ChoicePair {
  QuestionType Type;
  std::array<Choice, 2> Choices;
  // Without one there is no close button.
  std::optional<QuestionResult> OnClose;
};

// Null for `None`, `Ok` and `Cancel`, which `OnShow` handles by itself.
const ChoicePair* FindChoicePair(QuestionType type) {
  using enum QuestionResult;
  // Static, because the pointer handed back must outlive the call.
  static constexpr ChoicePair kPairs[] = {
      {QuestionType::OkCancel, {{{"OK", Ok}, {"CANCEL", Cancel}}}, Cancel},
      {QuestionType::RetryCancel, {{{"RETRY", Retry}, {"CANCEL", Cancel}}}, Cancel},
      {QuestionType::YesNo, {{{"YES", Yes}, {"NO", No}}}, No},
      {QuestionType::ContinueStop, {{{"CONTINUE", Continue}, {"STOP", Stop}}}, Stop},
      {QuestionType::OkMore, {{{"확인", Ok}, {"상세보기", More}}}, Ok},
      {QuestionType::Rating, {{{"평점주러가기", RatingNow}, {"나중에", RatingLater}}}, std::nullopt},
  };
  const auto found = std::ranges::find(kPairs, type, &ChoicePair::Type);
  return found != std::end(kPairs) ? found : nullptr;
}

}  // namespace

void MessageBoxDialog::OnShow(const std::any& param) {
  const auto& argument = ArgumentOf<Argument>(param);
  CaptionText->Text = argument.Caption;
  MessageText->Text = argument.Message;
  FitToMessage();

  // The lines below only switch buttons on, so they must start with all of them off.
  for (const auto& button : {OkButton, CancelButton, CloseButton}) button->SetActive(false);
  for (const auto& button : Buttons) button->SetActive(false);

  // A box with no buttons still lets its reader close it, with no answer, as the back key does.
  if (argument.QuestionType == QuestionType::None && !argument.Caption.empty() && _isClosable) {
    CloseButton->SetActive(true);
    CloseButton->BindOnClick(this, &MessageBoxDialog::OnDialogCloseButtonClick);
  }
  if (argument.QuestionType == QuestionType::Ok) Offer(*OkButton, QuestionResult::Ok);
  if (argument.QuestionType == QuestionType::Cancel) Offer(*CancelButton, QuestionResult::Cancel);
  if (const ChoicePair* pair = FindChoicePair(argument.QuestionType)) {
    for (size_t i = 0; i < pair->Choices.size(); ++i) {
      // The checked `at` comes before the plain index below, so a template with too few buttons
      // fails here.
      Buttons.at(i)->GetNode().At("Text").Require<Label>().SetTextKey(pair->Choices[i].TextKey);
      Offer(*Buttons[i], pair->Choices[i].Result);
    }
    // The close button gives the milder answer of the pair, such as `No` for `YesNo`. It needs a
    // caption, as above.
    if (pair->OnClose && !argument.Caption.empty() && _isClosable) Offer(*CloseButton, *pair->OnClose);
  }
}

void MessageBoxDialog::DisallowClosing() {
  DisallowEscapeButton();
  _isClosable = false;
  // This takes the button off a box already shown; the flag keeps a later `OnShow` from bringing
  // it back.
  CloseButton->SetActive(false);
}

void MessageBoxDialog::FitToMessage() {
  // Needs the message already set. A text 130 high in a label of 100 adds 30, one of 400 adds only
  // 240, and a short one adds 0, so the box never shrinks here.
  const float missing = MessageText->PreferredHeight() - MessageText->GetNode().Size().y;
  Contents->SetSize(Contents->Size() + Vec2(0, std::clamp(missing, 0.0f, kMaxGrowth)));
}

void MessageBoxDialog::Offer(CustomButton& button, QuestionResult result) {
  button.SetActive(true);
  button.BindOnClick(this, &MessageBoxDialog::OnButtonClick, result);
}

}  // namespace velmor
