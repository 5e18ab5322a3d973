#include "tutorial/menu/menu_lesson.h"

#include "core/log.h"
#include "data/rows/tutorial.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

constexpr Logger kLog("TutorialPreGame");
constexpr float kPauseSeconds = 0.5f;

bool IsCurrentPage(std::string_view name) { return G::ActivePageNavigator()->CurrentPageName() == name; }

bool IsPageAtRest() { return !G::ActivePageNavigator()->IsTransitionPlaying(); }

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
  Node* control = Require(step.Control);
  if (!control) co_return;
  Guide.ShowCurtain(step.Depth);
  if (step.IsDark) Guide.DarkenCurtain();
  Guide.MoveUiAboveCurtain(*control);
  ShowNextText(step.Caption);
  Guide.ShowFingerTapGesture(*control, step.FingerOffset);
  co_await WaitUntil{step.IsDone};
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
                 .Caption = kBelowTheTabs});
  co_await WaitUntil{IsPageAtRest};
}

}  // namespace velmor
