/*
 * Runs one lesson of the main menu at a time, started and stopped by events. A start replaces the
 * running lesson, clears dialogs, returns to the home page and runs the coroutine for that type.
 * The shared flag on `MenuGuide` says whether a lesson runs, and its changes are what other
 * screens hear of. `_current` holds the lesson and `_givingBack` a delayed cleanup, and both must
 * be stopped before another lesson starts.
 */
#include "tutorial/menu/tutorial_pre_game.h"

#include "core/log.h"
#include "data/rows/tutorial.h"
#include "platform/analytics/analytics_context.h"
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

struct GuidedLesson {
  UserTutorial TutorialType;
  std::string_view Name;
  Task (*Process)(MenuLesson&);
};

// `ChangeUserName` is left out on purpose: it needs neither texts nor a `MenuLesson`, so
// `ProcessStartTutorial` runs it directly.
constexpr GuidedLesson kGuidedLessons[]{
    {UserTutorial::GuideForGainUltimateSpell, "ProcessStartUltimateSpellTutorial", ProcessStartUltimateSpellTutorial},
    {UserTutorial::UnlockSecondTutorialChest, "ProcessStartUnlockChestTutorial", ProcessStartUnlockChestTutorial},
    {UserTutorial::OpenSecondTutorialChest, "ProcessStartChampionTutorial", ProcessStartChampionTutorial},
};

}  // namespace

void TutorialPreGame::OnEnable() {
  G::EventSystem().RegisterListener<TutorialStartEvent>(
      this, [this](const TutorialStartEvent& event) { StartTutorial(event.TutorialType); });
  G::EventSystem().RegisterListener<TutorialStopEvent>(this,
                                                       [this](const TutorialStopEvent&) { StopCurrentTutorial(true); });
}

void TutorialPreGame::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

void TutorialPreGame::StartTutorial(UserTutorial tutorialType) {
  // One lesson gives way to the next with the screen given back at once, and the screens never see a moment with
  // none running.
  StopLesson();
  MenuGuide->HideAllTutorialUis();
  SetDoing(true);
  _current = ProcessStartTutorial(tutorialType);
  StartTask(_current);
  G::AnalyticsContext().FunnelInfoCollector.SendStartTutorialEvent(tutorialType);
}

// With a delay, the end is announced at once but the curtain and finger stay until the next fixed
// step, so a lesson started in between can take over the screen.
void TutorialPreGame::StopCurrentTutorial(bool isDelayed) {
  StopLesson();
  SetDoing(false);
  if (!isDelayed) return GiveScreenBack();
  _givingBack = ProcessGiveScreenBackLater();
  StartTask(_givingBack);
}

void TutorialPreGame::StopLesson() {
  _current.Stop();
  // A lesson started before then shows its own curtain, which must not go with the stopped lesson's.
  _givingBack.Stop();
}

Task TutorialPreGame::ProcessGiveScreenBackLater() {
  co_await WaitForFixedStep{};
  GiveScreenBack();
}

Task TutorialPreGame::ProcessStartTutorial(UserTutorial tutorialType) {
  G::UiManager().HideAllModals();
  if (G::ActivePageNavigator()->CurrentPageName() != "Home") G::ActivePageNavigator()->GoTo("Home");

  const TaskStatus status =
      co_await (tutorialType == UserTutorial::ChangeUserName ? ProcessStartChangeUserNameTutorial()
                                                             : ProcessGuidedLesson(tutorialType));
  // Only a completed lesson reports its end to analytics; one that ended otherwise just clears the
  // screen.
  if (status != TaskStatus::Completed) co_return GiveScreenBack();
  // Each step has put back what it lifted. What the lesson leaves on the screen at its end, the finger on the battle
  // button, stays.
  G::AnalyticsContext().FunnelInfoCollector.SendEndTutorialEvent(tutorialType);
  SetDoing(false);
}

Task TutorialPreGame::ProcessGuidedLesson(UserTutorial tutorialType) {
  const auto* lesson = std::ranges::find(kGuidedLessons, tutorialType, &GuidedLesson::TutorialType);
  if (lesson == std::end(kGuidedLessons))
    throw std::invalid_argument(fmt::format("invalid Tutorial Type: {}", EnumName(tutorialType)));
  const TutorialPreGameTextSequence* texts = FindTexts(tutorialType);
  if (!texts) {
    kLog.GameErrorFormat(lesson->Name, "Terminated because TutorialPreGameTextSequence is invalid.", "TutorialType={0}",
                         EnumName(tutorialType));
    co_return StopCurrentTutorial(false);
  }
  // Lives in this coroutine's frame and is passed by reference, so the lesson has to be awaited
  // here to its end.
  MenuLesson guided(*MenuGuide, texts->SequenceTextIds);
  co_await lesson->Process(guided);
}

// Triggers an event only when the flag changes. If lesson B replaces A, the flag is already true
// and no second start event goes out; likewise `GiveScreenBack` after a stop sends no second end
// event.
void TutorialPreGame::SetDoing(bool isDoing) {
  if (std::exchange(MenuGuide->IsDoingPreGametutorial, isDoing) == isDoing) return;
  if (isDoing) return G::EventSystem().Trigger(TutorialSequenceStartEvent{});
  G::EventSystem().Trigger(TutorialSequenceEndEvent{});
}

void TutorialPreGame::GiveScreenBack() {
  MenuGuide->HideAllTutorialUis();
  SetDoing(false);
}

}  // namespace velmor
