/*
 * Turns one action of a lesson's script into calls on the screen, on either side's team handler or
 * on the battle. DoTutorialTriggeredAction builds a Performer for the battle, and the visit picks
 * the overload that matches the action's own type. An overload that takes time leaves its length
 * in Seconds, which is then turned into the control tick at which the action ends. Nothing waits
 * here for that end: the caller gets the tick at once and may start the next action in the same
 * tick.
 */
#include "tutorial/script/tutorial_actions.h"

#include "battle/simulation/units/kinds/unit_structure.h"
#include "core/log.h"
#include "data/rules/game_rule.h"
#include "engine/scene/component_type.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "tutorial/script/tutorial_player_team_handler.h"

namespace velmor {
namespace {

constexpr Logger kLog("Tutorial");

// An earlier resume does not call this off, so it may end a later pause.
// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessSelfResumeGame(TutorialGameController& battle, float seconds) {
  co_await battle.WaitFixedSeconds(seconds);
  battle.ResumeGameForTutorial();
}

// Lives for a single action, so Seconds starts out empty each time. Battle has to stay the first
// member, because the initialisers of the three references after it read it.
struct Performer {
  TutorialGameController& Battle;
  TutorialScreen& Screen = Battle.Screen();
  TutorialPlayerTeamHandler& Player = Battle.Player();
  TutorialPlayerTeamHandler& Computer = Battle.Computer();
  // How long the action takes, if it takes any time.
  std::optional<float> Seconds;

  void operator()(const TutorialTriggerActionHideUi& action) { Screen.OnHideUiForTutorial(action); }
  void operator()(const TutorialTriggerActionShowUi& action) { Screen.OnShowUiForTutorial(action); }
  void operator()(const TutorialTriggerActionLockUi& action) { Screen.OnLockUiForTutorial(action); }
  void operator()(const TutorialTriggerActionUnlockUi& action) { Screen.OnUnlockUiForTutorial(action); }
  void operator()(const TutorialTriggerActionChampionTipDlg& action) { Screen.OnChampionTipDlg(action); }
  void operator()(const TutorialTriggerActionSpellTipDlg& action) { Screen.OnSpellTipDlg(action); }

  void operator()(const TutorialTriggerActionUnlockUltimateSpell&) {
    Player.Deck.UnlockUltimate(0);
    Screen.OnUnlockUltimateSpellForTutorial();
  }

  void operator()(const TutorialTriggerActionPauseGame& action) {
    Battle.PauseGameForTutorial(action);
    // Zero or less starts no timer, and the pause then lasts until something else resumes the
    // battle.
    if (action.SelfResumeTime > 0) Battle.Tasks.Start(ProcessSelfResumeGame(Battle, action.SelfResumeTime));
  }

  void operator()(const TutorialTriggerActionAiActive& action) { Computer.OnSetAiActive(Computer.Id, action.Active); }

  void operator()(const TutorialTriggerActionAiCastSpell& action) {
    Computer.CastByScript(action);
    // Set even if no card could be played, so the action takes the same time either way.
    Seconds = GameRule::Data().SpellExecuteDelayTime;
  }

  void operator()(const TutorialTriggerActionAiSpawnChampion& action) {
    Computer.SpawnByScript(action);
    Seconds = GameRule::Data().SpawnChampionExecuteDelayTime;
  }

  void operator()(const TutorialTriggerActionActiveSkillChargeSpeedBuff& action) {
    Player.BuffSkillChargeSpeed(action.Value);
    Computer.BuffSkillChargeSpeed(action.Value);
  }

  void operator()(const TutorialTriggerActionChargeActiveSkill&) { Player.ChargeActiveSkills(); }

  void operator()(const TutorialTriggerActionChargeSpellMana& action) {
    // Value counts units of mana, not points: with 100 points to a unit, 2.5 would give 250.
    const int points = ToInt(action.Value * static_cast<float>(GameRule::Data().ManaUnitMax));
    Battle.Raise(&GameControlListener::OnUpdateMana, Player.Id, points, false, true);
  }

  void operator()(const TutorialTriggerActionGuideNarration& action) {
    Screen.OnGuideNarration(action);
    Seconds = action.AniTime + action.DelayTime;
  }

  void operator()(const TutorialTriggerActionGuideTextBox& action) {
    Screen.OnGuideTextBox(action);
    Seconds = action.AniTime + action.FadeOutTime;
  }

  void operator()(const TutorialTriggerActionGuideMapScroll& action) {
    Screen.OnGuideMapScroll(action);
    // The scroll is timed for Count runs: 3 runs of 1.5 seconds take 4.5.
    Seconds = action.AniTime * static_cast<float>(action.Count);
  }

  void operator()(const TutorialTriggerActionGuideTarget&) {
    Computer.Summoner->Look.SetMarker(UnitMarker::TutorialGuideTarget, true);
  }

  void operator()(const TutorialTriggerActionGuideSpawnChampionGesture& action) {
    Screen.OnGuideSpawnChampionGesture(action);
  }
  void operator()(const TutorialTriggerActionGuideCastSpellGesture& action) { Screen.OnGuideCastSpellGesture(action); }
  void operator()(const TutorialTriggerActionGuideCastUltimateSpellGesture& action) {
    Screen.OnGuideCastUltimateSpellGesture(action);
  }
  void operator()(const TutorialTriggerActionGuideActiveSkillGesture& action) {
    Screen.OnGuideActiveSkillGesture(action);
  }
};

}  // namespace

std::optional<int> DoTutorialTriggeredAction(TutorialGameController& battle, const TutorialTriggerAction& action) {
  Performer performer{battle};
  // An action without an overload is logged and leaves Seconds empty, so the lesson goes on as if
  // it took no time.
  if (!TutorialTriggerActionKinds::Visit(action, performer)) {
    kLog.GameErrorFormat("DoTriggerActions", "DoTutorialTriggeredAction is not defined.", "ActionType={0}",
                         ShortTypeName(typeid(action)));
  }
  if (!performer.Seconds) return std::nullopt;
  // At 20 ticks a second, an action of 1.5 seconds begun at tick 100 would end at tick 130.
  return WrappingAdd(battle.Clock.GameControlTick, battle.Clock.ToWholeTicks(*performer.Seconds));
}

}  // namespace velmor
