#include "tutorial/menu/menu_lesson.h"

#include "core/log.h"
#include "core/time/frame_time.h"
#include "data/rows/tutorial.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/scroll_view.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

constexpr Logger kLog("TutorialPreGame");
constexpr float kPauseSeconds = 0.5f;
// How long a control that a lesson points at may stay out of reach.
constexpr float kReachSeconds = 2;

bool IsCurrentPage(std::string_view name) { return G::ActivePageNavigator()->CurrentPageName() == name; }

bool IsPageAtRest() { return !G::ActivePageNavigator()->IsTransitionPlaying(); }

// A dialog over the curtain covers what a step lifted under it.
bool IsUnderADialog(MenuGuide::Depth depth) { return depth == MenuGuide::Depth::UnderDialogs && !IsNoDialogOpen(); }

// Brings a control back into the view of its list should anything have carried it off. A drag that began before the
// lesson lifted it is let go first, and a list under a dialog is left where it is until the dialog goes.
void KeepInView(const Node& control, MenuGuide::Depth depth) {
  auto* list = control.GetComponentInParent<ScrollView>();
  if (list && !list->IsDragging() && !IsUnderADialog(depth) && !list->Shows(control)) list->CenterOn(control);
}

struct Missing {
  std::string_view Handler;
  std::string Message;
};

// Names the function that looked for the control and found none.
Missing WhyMissing(TutorialControl control) {
  switch (control) {
    case TutorialControl::TutorialChest:
      return {"MainScene_Home::FindTutorialChestSlot",
              "Tutorial is terminated because TutorialForcedReward chest is not exist in the slot."};
    case TutorialControl::ChampionCard:
      return {"MainScene_Deck_Champion::FirstOwnedCard",
              "Tutorial is terminated because no champion card can be used."};
    case TutorialControl::ChampionSlot:
      return {"FindTutorialControl",
              "Tutorial (Champion) is terminated because first ChampionCardSlotInDeck is not exist."};
    case TutorialControl::SpellSlot:
      return {"FindTutorialControl", "Tutorial (UltimateSpell) is terminated because first SpellSlot is not exist."};
    default:
      return {"FindTutorialControl", fmt::format("Tutorial is terminated because there is no {}.", EnumName(control))};
  }
}

}  // namespace

Task MenuLesson::Pause(MenuGuide::Depth depth) {
  Guide.ShowCurtain(depth);
  co_await WaitForSeconds{kPauseSeconds};
}

Task MenuLesson::Lead(Step step) {
  co_await Pause(step.Depth);
  co_await PointAt(step);
}

Task MenuLesson::PointAt(Step step) {
  // A step already done needs no pointing, and its control may well be gone with it: its text is passed over.
  if (step.IsDone()) {
    TakeNextTextId();
    co_return Guide.HideAllTutorialUis();
  }
  const Ref<Node> control = Require(step.Control);
  if (!control) co_return;
  Guide.ShowCurtain(step.Depth);
  if (step.IsDark) Guide.DarkenCurtain();
  Guide.MoveUiAboveCurtain(*control);
  ShowNextText(step.Caption);

  // The finger points only at what can be touched. A list brings the control into view, and what still covers it may
  // yet go: a dialog over a control lifted under the dialogs, when the player closes it; the input's own curtain and
  // the request indicator, which lie over every depth that a lesson lifts to, once the dialog has settled or the server
  // has answered, however slowly. Else the lesson would leave the player nothing to touch.
  const auto mayYetBeUncovered = [&step] {
    const UiManager& ui = G::UiManager();
    return IsUnderADialog(step.Depth) || ui.CallingCount() > 0 || ui.CurtainCount() > 0;
  };
  float deadline = G::Time().Time() + kReachSeconds;
  co_await WaitUntil{[&] {
    if (step.IsDone() || !control || G::Canvases().IsTouchable(*control)) return true;
    KeepInView(*control, step.Depth);
    if (mayYetBeUncovered()) deadline = G::Time().Time() + kReachSeconds;
    return G::Time().Time() > deadline;
  }};
  if (!step.IsDone()) {
    if (!control || !G::Canvases().IsTouchable(*control))
      co_return Abandon(fmt::format("the {} cannot be touched", EnumName(step.Control)));
    Guide.ShowFingerTapGesture(*control, step.FingerOffset);
    co_await WaitUntil{[&] {
      if (control) KeepInView(*control, step.Depth);
      return step.IsDone();
    }};
  }
  Guide.HideAllTutorialUis();
}

void MenuLesson::ShowNextText(const Text& text) {
  const std::optional<int> textId = TakeNextTextId();
  if (!textId) return Guide.HideSequenceGuideText();
  Guide.ShowSequenceGuideText(TutorialText::Table()[*textId].Text, text.Position, text.Size);
}

std::optional<int> MenuLesson::TakeNextTextId() {
  if (_textIndex == _textIds.size()) return std::nullopt;
  return _textIds[_textIndex++];
}

Node* MenuLesson::Require(TutorialControl control) {
  Node* node = FindTutorialControl(control);
  if (!node) {
    const Missing missing = WhyMissing(control);
    kLog.GameError(missing.Handler, missing.Message);
    TutorialHelper::TerminateTutorial();
  }
  return node;
}

void MenuLesson::Abandon(std::string_view reason) {
  kLog.Warn("The lesson cannot go on: {}", reason);
  TutorialHelper::TerminateTutorial();
}

Task MenuLesson::LeadToDeckPage() {
  co_await Lead({.Control = TutorialControl::DeckMenu,
                 .IsDone = [] { return IsCurrentPage("Deck") && IsPageAtRest(); },
                 .FingerOffset = {0, 15},
                 .IsDark = true});
}

Task MenuLesson::LeadBackHome() {
  co_await Lead({.Control = TutorialControl::BackButton,
                 .IsDone = [] { return IsCurrentPage("Home"); },
                 .Caption = kRightOfTheBackButton,
                 .FingerOffset = kOnTheBackButton});
  co_await WaitUntil{IsPageAtRest};
}

}  // namespace velmor
