/*
 * Builds a tutorial battle from rows of JSON and logs what its script asks of the screen. Rows are
 * parsed into triggers, the script points to them, and the lesson hands it to the battle. Each
 * screen callback turns its request into a short text, which `Say` stores beside the battle's
 * current tick, so tests can compare both what was asked and when.
 */
#include "support/tutorial/staged_lesson.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/records/json_helper.h"

namespace velmor {

// Finds the first time only. With `Said` {"map scroll", "hide guides"} and `Ticks` {4, 9}, "hide
// guides" gives 9.
int ScreenLog::TickOf(std::string_view what) const {
  const auto found = std::ranges::find(Said, what);
  return found == Said.end() ? -1 : Ticks[found - Said.begin()];
}

int ScreenLog::Count(std::string_view what) const { return static_cast<int>(std::ranges::count(Said, what)); }

// The only place that adds to the log: both lists must grow together, because `TickOf` uses an
// index from one in the other.
void ScreenLog::Say(std::string what) {
  Said.push_back(std::move(what));
  Ticks.push_back(_battle.Clock.GameControlTick);
}

// Flags are logged as their combined number, so kinds with the value 3 give "close 3".
void ScreenLog::DisableInputs(TutorialPauseTypeFlag kinds) { Say(fmt::format("close {}", static_cast<int>(kinds))); }
void ScreenLog::EnableInputs(TutorialPauseTypeFlag kinds) { Say(fmt::format("open {}", static_cast<int>(kinds))); }

void ScreenLog::OnHideUiForTutorial(const TutorialTriggerActionHideUi& action) {
  // Writes one entry for each control, so an action with two controls is counted as two entries;
  // the lock entries below keep their slots together in one.
  for (const TutorialActionUiControlType type : action.UiTypes) Say(fmt::format("hide {}", EnumName(type)));
}

void ScreenLog::OnShowUiForTutorial(const TutorialTriggerActionShowUi& action) {
  for (const TutorialActionUiControlType type : action.UiTypes) Say(fmt::format("show {}", EnumName(type)));
}

void ScreenLog::OnLockUiForTutorial(const TutorialTriggerActionLockUi& action) {
  Say(fmt::format("lock {} {}", EnumName(action.UiType), action.Slots));
}

void ScreenLog::OnUnlockUiForTutorial(const TutorialTriggerActionUnlockUi& action) {
  Say(fmt::format("unlock {} {}", EnumName(action.UiType), action.Slots));
}

void ScreenLog::OnGuideNarration(const TutorialTriggerActionGuideNarration& action) {
  Say(fmt::format("narration {}", action.TextId));
}

void ScreenLog::OnGuideTextBox(const TutorialTriggerActionGuideTextBox& action) {
  Say(fmt::format("text box {}", action.TextId));
}

void ScreenLog::OnSetPauseGameText(const TutorialTriggerActionPauseGame& action) {
  Say(fmt::format("pause text {}", action.TextId));
}

void ScreenLog::OnChampionTipDlg(const TutorialTriggerActionChampionTipDlg& action) {
  Say(fmt::format("champion tip {}", action.MainTitleTextId));
}

void ScreenLog::OnSpellTipDlg(const TutorialTriggerActionSpellTipDlg& action) {
  Say(fmt::format("spell tip {}", action.MainTitleTextId));
}

// The base is built before `Battle`, so the surroundings that the battle is given already exist. A
// channel or view missing from the options is replaced by `Offline` or `Unseen`.
StagedLesson::StagedLesson(const TutorialScript& script, staged::Options options)
    : Surroundings{std::move(options.Context)},
      Battle({OwnContext, std::move(options.Map), options.Channel ? *options.Channel : Offline,
              options.View ? *options.View : Unseen, [this] { return Now; }, options.LocalSeed},
             script) {
  // Set before `Init`, so that anything asked of the screen from then on reaches the log.
  Battle.SetScreen(&Screen);
  Battle.Init();
}

void LessonTest::Row(std::string_view json) {
  TutorialTrigger& row = _rows.emplace_back(JsonHelper::DeserializeObject<TutorialTrigger>(json));
  // Taken after the row is added, so the first row gets 1. It overwrites an id given in the JSON.
  row.Id = static_cast<int>(_rows.size());
}

TutorialScript LessonTest::Script() const {
  TutorialScript script;
  // The script holds pointers into `_rows`. A deque keeps its elements in place when more are
  // appended, so they stay valid.
  for (const TutorialTrigger& row : _rows) script.push_back(&row);
  return script;
}

StagedLesson& LessonTest::Lesson() {
  // Built once, on the first call. Rows and options changed after that do not reach the lesson,
  // and later calls return the same battle without starting it again.
  if (!_lesson) _lesson.emplace(Script(), Options).Start();
  return *_lesson;
}

}  // namespace velmor
