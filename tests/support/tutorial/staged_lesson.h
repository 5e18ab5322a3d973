// A lesson's battle without a window, on the staged content of the battle tests, playing a script that the test writes.
// What the script asks of the screen is written down, with the battle's counter at that moment (one past the tick
// being processed).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "support/battle/staged_battle.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {

class ScreenLog final : public TutorialScreen {
 public:
  explicit ScreenLog(const GameController& battle) : _battle(battle) {}

  std::vector<std::string> Said;
  std::vector<int> Ticks;

  // -1 when it was never said.
  int TickOf(std::string_view what) const;
  int Count(std::string_view what) const;

  void DisableInputs(TutorialPauseTypeFlag kinds) override;
  void EnableInputs(TutorialPauseTypeFlag kinds) override;
  void OnHideUiForTutorial(const TutorialTriggerActionHideUi& action) override;
  void OnShowUiForTutorial(const TutorialTriggerActionShowUi& action) override;
  void OnLockUiForTutorial(const TutorialTriggerActionLockUi& action) override;
  void OnUnlockUiForTutorial(const TutorialTriggerActionUnlockUi& action) override;
  void OnUnlockUltimateSpellForTutorial() override { Say("unlock ultimate"); }
  void OnGuideNarration(const TutorialTriggerActionGuideNarration& action) override;
  void OnGuideTextBox(const TutorialTriggerActionGuideTextBox& action) override;
  void OnSetPauseGameText(const TutorialTriggerActionPauseGame& action) override;
  void OnHidePauseTextUis() override { Say("hide pause text"); }
  void OnChampionTipDlg(const TutorialTriggerActionChampionTipDlg& action) override;
  void OnSpellTipDlg(const TutorialTriggerActionSpellTipDlg& action) override;
  void OnGuideSpawnChampionGesture(const TutorialTriggerActionGuideGesture&) override { Say("spawn guide"); }
  void OnGuideCastSpellGesture(const TutorialTriggerActionGuideGesture&) override { Say("spell guide"); }
  void OnGuideCastUltimateSpellGesture(const TutorialTriggerActionGuideGesture&) override { Say("ultimate guide"); }
  void OnGuideActiveSkillGesture(const TutorialTriggerActionGuideGesture&) override { Say("skill guide"); }
  void OnGuideMapScroll(const TutorialTriggerActionGuideMapScroll&) override { Say("map scroll"); }
  void OnHideAllGuideGestureUis() override { Say("hide guides"); }

 private:
  void Say(std::string what);

  const GameController& _battle;
};

class StagedLesson : public staged::Surroundings {
 public:
  // The rows have to outlive the lesson. Left is the player, right the computer, whose bot is off.
  explicit StagedLesson(const TutorialScript& script, staged::Options options = {});

  TutorialGameController Battle;
  ScreenLog Screen{Battle};

  void Start() { staged::Start(Battle, Now); }
  void Run(int steps) { staged::Run(Battle, Now, steps); }
  void RunSeconds(float seconds) { Run(ToInt(seconds / kFixedStep)); }
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
    return staged::RunUntil(Battle, Now, condition, seconds);
  }
};

// Write the script with `Row`, then `Lesson()` builds the battle and starts it.
class LessonTest : public testing::Test {
 protected:
  staged::Content Content;
  staged::Options Options;

  // One trigger, as in the trigger table. The id is the trigger's place in the script.
  void Row(std::string_view json);
  TutorialScript Script() const;
  StagedLesson& Lesson();

 private:
  std::deque<TutorialTrigger> _rows;
  std::optional<StagedLesson> _lesson;
};

}  // namespace velmor
