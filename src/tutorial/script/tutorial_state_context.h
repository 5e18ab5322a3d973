// Plays the script of one lesson. It selects the triggers whose conditions hold, runs their actions, and retires them
// when they are done or the player has made the gesture they ask for. Once none is left it shows the most recent of the
// assist guides that apply, for the rest of the battle.
#pragma once

#include <deque>
#include <vector>

#include "core/ref.h"
#include "core/tasks/task.h"
#include "data/rows/tutorial_trigger.h"

namespace velmor {

class TutorialGameController;

// In running order. The rows have to outlive the battle.
using TutorialScript = std::vector<const TutorialTrigger*>;

TutorialScript GetTutorialScript(UserTutorial stage);

class TutorialStateContext : public Referable {
 public:
  TutorialStateContext(TutorialGameController& battle, const TutorialScript& script);

  void OnFixedUpdate(int gameControlTick);
  void OnGestureReleased(TutorialTriggerActionCompleteType completeType, bool isSuccess, bool isPausedBeforeGesture);
  void OnCameraInputGestureReleased(bool isPausedBeforeGesture);
  // A card taken up by a tap, which waits for a second tap on the field.
  void OnGestureClicked();
  // A card or skill that the game has put back, which answers nothing. As after a tap, the step shows again what the
  // press hid.
  void OnGestureTakenAway() { OnGestureClicked(); }

  bool IsAssistGuideState() const { return _remaining.empty() && !_assistGuides.empty(); }

 private:
  struct Trigger {
    const TutorialTrigger& Row;
    int TriggerActivatedTick = 0;
    bool IsDoingActions = false;
    int TriggerCompletedTick = 0;
  };
  using TriggerList = std::vector<Trigger*>;

  static const Trigger* Find(const TriggerList& triggers, int id);

  void UpdateTutorialTrigger();
  void UpdateScript();
  void UpdateAssistGuide();
  void SelectReady(const TriggerList& candidates);
  void DoTriggerActions(Trigger& trigger);
  void Retire(const TriggerList& triggers);
  void CompleteByGesture(TutorialTriggerActionCompleteType completeType);
  void RestartRemainingTriggers();
  Task ProcessResetRemainTutorialTrigger();
  void RepeatAssistGuide();
  void PauseAgain();
  void ShowStepAgain();

  // In tutorial_conditions.cpp.
  bool CheckTriggerCondition(const Trigger& trigger) const;
  // False when the trigger waits on one that is retired already, so that it can never hold.
  bool CheckTriggerConditionOnlyTriggerNotCompleted(const Trigger& trigger) const;
  bool CheckTutorialTriggerConditionOnlyTriggerNotCompleted(
      const TutorialTriggerConditionTriggerNotCompleted& condition) const;
  bool HasPassed(int sinceTick, float seconds) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionPlayTime& condition) const;
  // The player's side answers these, and the computer's the one on its towers.
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionChampionReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionActiveSkillReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionSpellReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionManaReady& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionAiGuardTowerHasTarget& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionTriggerCompleted& condition) const;
  bool CheckTutorialTriggerCondition(const TutorialTriggerConditionTriggerNotCompleted& condition) const;

  TutorialGameController& _battle;
  // The tick being processed. The battle's own counter is one further by then.
  int _gameControlTick = 0;
  std::deque<Trigger> _triggers;
  TriggerList _remaining;
  TriggerList _assistGuides;
  TriggerList _selected;
  TriggerList _retired;
  Trigger* _assistGuideTrigger = nullptr;
  // The one that ran last.
  const TutorialTriggerActionPauseGame* _pause = nullptr;
};

}  // namespace velmor
