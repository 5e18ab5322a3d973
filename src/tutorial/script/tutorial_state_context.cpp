/*
 * Steps through a lesson's script as triggers that wait in _remaining, join _selected when their
 * conditions hold and end in _retired. Each control tick selects what is ready and carries out its
 * actions once; a Once trigger then retires by itself, while others stay selected until a gesture
 * completes them or makes them needless. Assist guides have a list of their own and, in the assist
 * guide state, are shown one at a time. Gestures come in from the controller and use the tick last
 * stored by OnFixedUpdate.
 */
#include "tutorial/script/tutorial_state_context.h"

#include <algorithm>

#include "tutorial/script/tutorial_actions.h"
#include "tutorial/script/tutorial_game_controller.h"

namespace velmor {

using ExecutionType = TutorialTriggerActionExecutionType;

TutorialScript GetTutorialScript(UserTutorial stage) {
  return TutorialTrigger::Table().Where([stage](const TutorialTrigger& row) { return row.Stage == stage; });
}

TutorialStateContext::TutorialStateContext(TutorialGameController& battle, const TutorialScript& script)
    : _battle(battle) {
  for (const TutorialTrigger* row : script) {
    TriggerList& list = row->TriggerType == ExecutionType::AssistGuide ? _assistGuides : _remaining;
    // The lists keep the addresses of entries in _triggers, so those must not move as more are
    // added.
    list.push_back(&_triggers.emplace_back(*row));
  }
}

const TutorialStateContext::Trigger* TutorialStateContext::Find(const TriggerList& triggers, int id) {
  const auto found = std::ranges::find(triggers, id, [](const Trigger* trigger) { return trigger->Row.Id; });
  return found == triggers.end() ? nullptr : *found;
}

void TutorialStateContext::OnFixedUpdate(int gameControlTick) {
  _gameControlTick = gameControlTick;
  UpdateTutorialTrigger();
}

void TutorialStateContext::UpdateTutorialTrigger() {
  // A pause at this point would hold up the finish.
  if (_battle.IsBattleEnding()) return;
  if (IsAssistGuideState()) return UpdateAssistGuide();
  UpdateScript();
}

void TutorialStateContext::UpdateScript() {
  // A trigger that waits on a Once trigger retired below is selected at the next update at the
  // earliest.
  SelectReady(_remaining);
  TriggerList done;
  for (Trigger* trigger : _selected) {
    if (trigger->IsDoingActions) continue;
    DoTriggerActions(*trigger);
    if (trigger->Row.TriggerType == ExecutionType::Once) done.push_back(trigger);
  }
  // Kept until after the loop, since retiring erases from _selected.
  Retire(done);
}

void TutorialStateContext::UpdateAssistGuide() {
  std::erase_if(_selected, [this](const Trigger* trigger) { return !CheckTriggerCondition(*trigger); });
  SelectReady(_assistGuides);

  // Of guides selected at ticks 100, 140 and 140 the middle one wins, because max_element keeps
  // the first of equals.
  const auto latest = std::ranges::max_element(_selected, {}, &Trigger::TriggerActivatedTick);
  Trigger* const guide = latest == _selected.end() ? nullptr : *latest;
  if (guide != _assistGuideTrigger) {
    if (_assistGuideTrigger) _battle.Screen().OnHideAllGuideGestureUis();
    _assistGuideTrigger = guide;
    // The guide may have been shown before, and has to act again when its turn returns.
    RepeatAssistGuide();
  }
  if (guide && !guide->IsDoingActions) DoTriggerActions(*guide);
}

void TutorialStateContext::SelectReady(const TriggerList& candidates) {
  for (Trigger* trigger : candidates) {
    // One already selected is left alone, or its activation tick would start over every time.
    if (std::ranges::count(_selected, trigger) > 0 || !CheckTriggerCondition(*trigger)) continue;
    trigger->TriggerActivatedTick = _gameControlTick;
    trigger->IsDoingActions = false;
    trigger->TriggerCompletedTick = 0;
    _selected.push_back(trigger);
  }
}

void TutorialStateContext::DoTriggerActions(Trigger& trigger) {
  trigger.IsDoingActions = true;
  int endTick = 0;
  for (const auto& action : trigger.Row.Actions) {
    if (!action) continue;
    if (const auto* pause = dynamic_cast<const TutorialTriggerActionPauseGame*>(action.get())) _pause = pause;
    // The actions start together, so the longest decides: ends at 130 and 160 with one that takes
    // no time, begun at tick 100, give 160.
    endTick = std::max(endTick, DoTutorialTriggeredAction(_battle, *action).value_or(_gameControlTick));
  }
  if (trigger.Row.TriggerType == ExecutionType::Once) trigger.TriggerCompletedTick = endTick;
}

void TutorialStateContext::Retire(const TriggerList& triggers) {
  for (Trigger* trigger : triggers) {
    std::erase(_selected, trigger);
    std::erase(_remaining, trigger);
    _retired.push_back(trigger);
  }
}

void TutorialStateContext::OnGestureReleased(TutorialTriggerActionCompleteType completeType, bool isSuccess,
                                             bool isPausedBeforeGesture) {
  if (IsAssistGuideState()) return RepeatAssistGuide();
  if (isSuccess) {
    CompleteByGesture(completeType);
    return RestartRemainingTriggers();
  }
  if (isPausedBeforeGesture) PauseAgain();
  _battle.Tasks.Start(ProcessResetRemainTutorialTrigger());
}

// A touch on the map leaves the pause as it is, and a card that a first tap took up stays in hand for this touch.
void TutorialStateContext::OnCameraInputGestureReleased(bool isPausedBeforeGesture) {
  if (IsAssistGuideState()) return RepeatAssistGuide();
  if (isPausedBeforeGesture) ShowStepAgain();
}

void TutorialStateContext::OnGestureClicked() {
  if (IsAssistGuideState()) return RepeatAssistGuide();
  ShowStepAgain();
}

// What a press took away, the finger and the text of the pause, without pausing anew.
void TutorialStateContext::ShowStepAgain() {
  if (_battle.IsGamePausedForTutorial() && _pause && _pause->TextId > 0) _battle.Screen().OnSetPauseGameText(*_pause);
  for (const Trigger* trigger : _selected) {
    if (!trigger->IsDoingActions) continue;
    for (const auto& action : trigger->Row.Actions) {
      // Only the finger is shown again; repeating the other actions could spawn, cast or pause a
      // second time.
      if (dynamic_cast<const TutorialTriggerActionGuideGesture*>(action.get()))
        DoTutorialTriggeredAction(_battle, *action);
    }
  }
}

void TutorialStateContext::CompleteByGesture(TutorialTriggerActionCompleteType completeType) {
  TriggerList completed;
  for (Trigger* trigger : _selected) {
    if (trigger->Row.CompleteType != completeType) continue;
    trigger->TriggerCompletedTick = _gameControlTick;
    completed.push_back(trigger);
  }
  // Has to come before the next pass, which looks for the finished triggers in _retired.
  Retire(completed);

  // The reminders of what has now been done.
  TriggerList needless;
  // _remaining also holds the selected triggers, so a reminder already on show goes too. If
  // trigger 12 waits for 10 not being completed, completing 10 retires 12.
  for (Trigger* trigger : _remaining) {
    if (!CheckTriggerConditionOnlyTriggerNotCompleted(*trigger)) needless.push_back(trigger);
  }
  Retire(needless);
}

// Those whose conditions still hold are selected anew, and show their guides again.
void TutorialStateContext::RestartRemainingTriggers() {
  _battle.Screen().OnHideAllGuideGestureUis();
  // They are still in _remaining, so the update can select them with a new activation tick, and
  // their actions run again.
  _selected.clear();
  UpdateTutorialTrigger();
}

Task TutorialStateContext::ProcessResetRemainTutorialTrigger() {
  co_await WaitForFixedStep{};
  RestartRemainingTriggers();
}

void TutorialStateContext::RepeatAssistGuide() {
  // The next update then shows the guide again, if it is still the latest.
  if (_assistGuideTrigger) _assistGuideTrigger->IsDoingActions = false;
}

void TutorialStateContext::PauseAgain() {
  if (_pause) _battle.PauseGameForTutorial(*_pause);
}

}  // namespace velmor
