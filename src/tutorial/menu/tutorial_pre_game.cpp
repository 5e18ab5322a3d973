#include "tutorial/menu/tutorial_pre_game.h"

#include "core/log.h"
#include "data/rows/tutorial.h"
#include "platform/analytics/analytics_context.h"
#include "screens/main/training.h"
#include "tutorial/menu/lessons.h"
#include "tutorial/menu/menu_lesson.h"
#include "ui/navigation/page_navigator.h"

namespace velmor {
namespace {

constexpr Logger kLog("TutorialPreGame");

const TutorialPreGameTextSequence* FindTexts(UserTutorial tutorialType) {
  for (const auto& row : TutorialPreGameTextSequence::Table()) {
    if (row.TutorialType == tutorialType) return &row;
  }
  return nullptr;
}

}  // namespace

void TutorialPreGame::OnEnable() {
  G::EventSystem().RegisterListener<TutorialStartEvent>(
      this, [this](const TutorialStartEvent& event) { StartTutorial(event.TutorialType); });
  G::EventSystem().RegisterListener<TutorialStopEvent>(this, &TutorialPreGame::StopCurrentTutorial);
}

void TutorialPreGame::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void TutorialPreGame::StartTutorial(UserTutorial tutorialType) {
  StopCurrentTutorial();
  MenuGuide->IsDoingPreGametutorial = true;
  G::AnalyticsContext().FunnelInfoCollector.SendStartTutorialEvent(tutorialType);
  _current = ProcessStartTutorial(tutorialType);
  StartTask(_current);
}

void TutorialPreGame::StopCurrentTutorial() {
  _current.Stop();
  GiveScreenBack();
}

Task TutorialPreGame::ProcessStartTutorial(UserTutorial tutorialType) {
  G::UiManager().HideAllModals();
  if (G::ActivePageNavigator()->CurrentPageName() != "Home") G::ActivePageNavigator()->GoTo("Home");

  const TaskStatus status =
      co_await (tutorialType == UserTutorial::ChangeUserName ? ProcessStartChangeUserNameTutorial()
                                                             : ProcessGuidedLesson(tutorialType));
  GiveScreenBack();
  if (status != TaskStatus::Completed) co_return;
  G::AnalyticsContext().FunnelInfoCollector.SendEndTutorialEvent(tutorialType);
  // A new player always has something to tap next.
  const Node* battleButton = FindTutorialControl(TutorialControl::BattleStartMenu);
  if (battleButton && !HasFinishedTraining())
    MenuGuide->ShowFingerTapGesture(*battleButton, velmor::MenuGuide::kBesideTheBattleCaption);
}

Task TutorialPreGame::ProcessGuidedLesson(UserTutorial tutorialType) {
  const TutorialPreGameTextSequence* texts = FindTexts(tutorialType);
  if (!texts) {
    kLog.GameErrorFormat("ProcessStartTutorial", "Terminated because TutorialPreGameTextSequence is invalid.",
                         "TutorialType={0}", EnumName(tutorialType));
    co_return StopCurrentTutorial();
  }
  MenuLesson lesson(*MenuGuide, texts->SequenceTextIds);
  switch (tutorialType) {
    case UserTutorial::GuideForGainUltimateSpell:
      co_await ProcessStartUltimateSpellTutorial(lesson);
      break;
    case UserTutorial::UnlockSecondTutorialChest:
      co_await ProcessStartUnlockChestTutorial(lesson);
      break;
    case UserTutorial::OpenSecondTutorialChest:
      co_await ProcessStartChampionTutorial(lesson);
      break;
    default:
      throw std::invalid_argument(fmt::format("invalid Tutorial Type: {}", EnumName(tutorialType)));
  }
}

void TutorialPreGame::GiveScreenBack() {
  MenuGuide->HideAllTutorialUis();
  MenuGuide->IsDoingPreGametutorial = false;
}

}  // namespace velmor
