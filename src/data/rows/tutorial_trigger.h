/*
 * Holds the tutorial script as plain data: a trigger row owns a list of conditions and a list of
 * actions, each entry being a small record of its own class. The class says what to test or do,
 * and its members give the details. The two `RecordKinds` lists are what the readers accept and
 * what `Visit` dispatches on. A new class therefore needs its struct here, a place in the right
 * list, its fields in the .cpp file and handling in the code that visits it.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/enums/user_tutorial.h"
#include "data/rows/record_kinds.h"
#include "data/tables/table_row.h"

// The script of the tutorial battles: when all conditions of a trigger hold, its actions run in order. The records only
// say what is meant, and the tutorial tests and performs them. Times are battle seconds; in JSON each condition and
// action names its class in "$type".
namespace velmor {

// Only stored here, in `TriggerType`; a row keeps no record of how often it has run.
VELMOR_ENUM(TutorialTriggerActionExecutionType, int, None, Repeatable, Once, AssistGuide);
// The player's gesture that completes a trigger.
VELMOR_ENUM(TutorialTriggerActionCompleteType, int, None, SpawnChampion, CastSpell, ActiveSkill);
// Used together with an `Offset` by the gestures, by the AI's champion spawn and by the AI's spell
// cast.
VELMOR_ENUM(TutorialActionPositionType, int, None, GuardTower, TopGuardTower, BottomGuardTower, AiSummoner,
            AiGuardTower, EnemyChampion, AssistGuide);
// The four slot controls and their guides have separate values, so a script can address a slot
// without its guide.
VELMOR_ENUM(TutorialActionUiControlType, int, None, Champion, Spell, SpecialSpell, UltimateSpell, ChampionSlotGuide,
            SpellSlotGuide, SpecialSpellSlotGuide, UltimateSpellSlotGuide, Emotion);
// The inputs that stay open during a pause.
VELMOR_FLAGS(TutorialPauseTypeFlag, int, None = 0, AllowSpawnChampion = 1, AllowCastSpell = 2, AllowActiveSkill = 4);

// The common base that lets one list hold conditions of different classes. It is not in the kinds
// list itself, so `Visit` has no case for a plain one.
struct TutorialTriggerCondition {
  VELMOR_POLYMORPHIC_RECORD(TutorialTriggerCondition);
  // Virtual, so that a concrete condition can be destroyed through a pointer to this base.
  virtual ~TutorialTriggerCondition() = default;
};

struct TutorialTriggerConditionPlayTime : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionPlayTime, TutorialTriggerCondition);
  // A float, so fractions of a second can be given.
  float CheckTime = 0;
};

// This and the next are about the player's first champion.
struct TutorialTriggerConditionChampionReady : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionChampionReady, TutorialTriggerCondition);
};

// Has no members: the class alone says what to test, which is why it must stay a type of its own.
struct TutorialTriggerConditionActiveSkillReady : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionActiveSkillReady, TutorialTriggerCondition);
};

struct TutorialTriggerConditionSpellReady : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionSpellReady, TutorialTriggerCondition);
  // The id of a `SpellCard` row.
  int SpellId = 0;
};

struct TutorialTriggerConditionManaReady : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionManaReady, TutorialTriggerCondition);
  // Whole bars only, whereas `TutorialTriggerActionChargeSpellMana` can also give part of a bar.
  int Amount = 0;  // Bars.
};

// Does not say which tower is meant, as there is no member to choose one.
struct TutorialTriggerConditionAiGuardTowerHasTarget : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionAiGuardTowerHasTarget, TutorialTriggerCondition);
};

// That trigger completed at least `CheckTime` ago.
struct TutorialTriggerConditionTriggerCompleted : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionTriggerCompleted, TutorialTriggerCondition);
  // An id and not a pointer, so rows can refer to each other in any order within the table.
  int TriggerId = 0;
  // With 3 here, a trigger that completed at second 10 meets the condition from second 13 on.
  float CheckTime = 0;
};

// That trigger started at least `CheckTime` ago and is still waiting for the player.
struct TutorialTriggerConditionTriggerNotCompleted : TutorialTriggerCondition {
  VELMOR_RECORD(TutorialTriggerConditionTriggerNotCompleted, TutorialTriggerCondition);
  int TriggerId = 0;
  // With 5 here, a trigger that started at second 20 meets the condition from second 25, for as
  // long as the player has not completed it.
  float CheckTime = 0;
};

using TutorialTriggerConditionKinds =
    RecordKinds<TutorialTriggerConditionPlayTime, TutorialTriggerConditionChampionReady,
                TutorialTriggerConditionActiveSkillReady, TutorialTriggerConditionSpellReady,
                TutorialTriggerConditionManaReady, TutorialTriggerConditionAiGuardTowerHasTarget,
                TutorialTriggerConditionTriggerCompleted, TutorialTriggerConditionTriggerNotCompleted>;

// The counterpart of `TutorialTriggerCondition` for the other list. It has no members, and `Visit`
// has no case for a plain one.
struct TutorialTriggerAction {
  VELMOR_POLYMORPHIC_RECORD(TutorialTriggerAction);
  virtual ~TutorialTriggerAction() = default;
};

// Differs from the text box below in its timing: this one has a delay, the other a fade-out.
struct TutorialTriggerActionGuideNarration : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideNarration, TutorialTriggerAction);
  // The id of a `TutorialText` row, not the text itself.
  int TextId = 0;
  float AniTime = 0;
  float DelayTime = 0;
};

struct TutorialTriggerActionGuideTextBox : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideTextBox, TutorialTriggerAction);
  int TextId = 0;
  float AniTime = 0;
  float FadeOutTime = 0;
};

// What the four demonstrations by the finger share.
struct TutorialTriggerActionGuideGesture : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideGesture, TutorialTriggerAction);
  float AniTime = 0;
  float DelayTime = 0;
  TutorialActionPositionType PositionType{};
  float Offset = 0;
};

// Adds nothing to its base, yet the four gesture classes can't be merged: the class is the only
// thing that tells which gesture to show.
struct TutorialTriggerActionGuideSpawnChampionGesture : TutorialTriggerActionGuideGesture {
  VELMOR_RECORD(TutorialTriggerActionGuideSpawnChampionGesture, TutorialTriggerActionGuideGesture);
};

struct TutorialTriggerActionGuideCastSpellGesture : TutorialTriggerActionGuideGesture {
  VELMOR_RECORD(TutorialTriggerActionGuideCastSpellGesture, TutorialTriggerActionGuideGesture);
};

// A sibling of the ordinary spell gesture and not derived from it, so code that handles one does
// not cover the other.
struct TutorialTriggerActionGuideCastUltimateSpellGesture : TutorialTriggerActionGuideGesture {
  VELMOR_RECORD(TutorialTriggerActionGuideCastUltimateSpellGesture, TutorialTriggerActionGuideGesture);
};

struct TutorialTriggerActionGuideActiveSkillGesture : TutorialTriggerActionGuideGesture {
  VELMOR_RECORD(TutorialTriggerActionGuideActiveSkillGesture, TutorialTriggerActionGuideGesture);
};

// Marks the opponent's summoner.
struct TutorialTriggerActionGuideTarget : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideTarget, TutorialTriggerAction);
};

// Stands apart from the gestures above: it has no position or offset, but a count.
struct TutorialTriggerActionGuideMapScroll : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideMapScroll, TutorialTriggerAction);
  float AniTime = 0;
  int Count = 0;
};

// What the two tip dialogs share.
struct TutorialTriggerActionGuideTipDlg : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionGuideTipDlg, TutorialTriggerAction);
  // A `TutorialText` id, inherited by both dialogs.
  int MainTitleTextId = 0;
};

struct TutorialTriggerActionChampionTipDlg : TutorialTriggerActionGuideTipDlg {
  VELMOR_RECORD(TutorialTriggerActionChampionTipDlg, TutorialTriggerActionGuideTipDlg);
  int SubTitleTextId = 0;
  // Each entry is the id of a `TutorialText` row, so the number of balloons can vary from one
  // record to the next.
  std::vector<int> BalloonTipTextIds;
};

// Needs no more than the inherited title, unlike the champion dialog with its subtitle and
// balloons.
struct TutorialTriggerActionSpellTipDlg : TutorialTriggerActionGuideTipDlg {
  VELMOR_RECORD(TutorialTriggerActionSpellTipDlg, TutorialTriggerActionGuideTipDlg);
};

// For both sides.
struct TutorialTriggerActionActiveSkillChargeSpeedBuff : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionActiveSkillChargeSpeedBuff, TutorialTriggerAction);
  float Value = 0;
};

// Carries no amount, in contrast to the mana charge below.
struct TutorialTriggerActionChargeActiveSkill : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionChargeActiveSkill, TutorialTriggerAction);
};

struct TutorialTriggerActionChargeSpellMana : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionChargeSpellMana, TutorialTriggerAction);
  float Value = 0;  // Bars.
};

// Says where the champion appears but not which one, as the record has no champion id.
struct TutorialTriggerActionAiSpawnChampion : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionAiSpawnChampion, TutorialTriggerAction);
  TutorialActionPositionType PositionType{};
  float Offset = 0;
};

// Unlike the champion spawn, this names exactly what is used: `SpellId` is the id of a `SpellCard`
// row.
struct TutorialTriggerActionAiCastSpell : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionAiCastSpell, TutorialTriggerAction);
  int SpellId = 0;
  TutorialActionPositionType PositionType{};
  float Offset = 0;
};

struct TutorialTriggerActionAiActive : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionAiActive, TutorialTriggerAction);
  // One class covers both directions, where showing and hiding or locking and unlocking have a
  // class each. A newly made record holds false, so switching the AI on has to be stated.
  bool Active = false;
};

struct TutorialTriggerActionPauseGame : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionPauseGame, TutorialTriggerAction);
  // The flags combine: `AllowSpawnChampion` with `AllowActiveSkill` is 1 + 4 = 5. `None` opens
  // none of these inputs.
  TutorialPauseTypeFlag PauseTypeFlag{};
  // May be -1 instead of the id of a text.
  int TextId = 0;
  float UnitAniSpeed = 0;
  float SelfResumeTime = 0;  // 0 waits for the player.
  float ShiftX = 0;
};

// Takes several controls at once, but cannot single out slots as the lock actions do.
struct TutorialTriggerActionShowUi : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionShowUi, TutorialTriggerAction);
  std::vector<TutorialActionUiControlType> UiTypes;
};

// Has the same member as `TutorialTriggerActionShowUi`; only the class tells the two apart, so
// they must remain separate types.
struct TutorialTriggerActionHideUi : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionHideUi, TutorialTriggerAction);
  std::vector<TutorialActionUiControlType> UiTypes;
};

// Covers one control and any number of its slots. Locking slots of two controls takes two actions.
struct TutorialTriggerActionLockUi : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionLockUi, TutorialTriggerAction);
  TutorialActionUiControlType UiType{};
  std::vector<int> Slots;
};

// Names its control and slots itself, because nothing in the record links it to an earlier lock.
struct TutorialTriggerActionUnlockUi : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionUnlockUi, TutorialTriggerAction);
  TutorialActionUiControlType UiType{};
  std::vector<int> Slots;
};

// Separate from `TutorialTriggerActionUnlockUi`, which can also name `UltimateSpell` but works on
// a control and its slots.
struct TutorialTriggerActionUnlockUltimateSpell : TutorialTriggerAction {
  VELMOR_RECORD(TutorialTriggerActionUnlockUltimateSpell, TutorialTriggerAction);
};

using TutorialTriggerActionKinds =
    RecordKinds<TutorialTriggerActionGuideNarration, TutorialTriggerActionGuideTextBox,
                TutorialTriggerActionGuideSpawnChampionGesture, TutorialTriggerActionGuideCastSpellGesture,
                TutorialTriggerActionGuideCastUltimateSpellGesture, TutorialTriggerActionGuideActiveSkillGesture,
                TutorialTriggerActionGuideTarget, TutorialTriggerActionGuideMapScroll,
                TutorialTriggerActionChampionTipDlg, TutorialTriggerActionSpellTipDlg,
                TutorialTriggerActionActiveSkillChargeSpeedBuff, TutorialTriggerActionChargeActiveSkill,
                TutorialTriggerActionChargeSpellMana, TutorialTriggerActionAiSpawnChampion,
                TutorialTriggerActionAiCastSpell, TutorialTriggerActionAiActive, TutorialTriggerActionPauseGame,
                TutorialTriggerActionShowUi, TutorialTriggerActionHideUi, TutorialTriggerActionLockUi,
                TutorialTriggerActionUnlockUi, TutorialTriggerActionUnlockUltimateSpell>;

// When a trigger started and completed is the battle's business and is not kept here.
struct TutorialTrigger : TableRow<TutorialTrigger> {
  VELMOR_RECORD(TutorialTrigger);

  // This is what the `TriggerId` of the two trigger conditions refers to.
  int Id = 0;
  UserTutorial Stage{};
  TutorialTriggerActionExecutionType TriggerType{};
  TutorialTriggerActionCompleteType CompleteType{};
  // Check an entry for null before passing it to `Visit`, which takes a reference. Copies of a row
  // share these records, which is harmless because they are const.
  std::vector<std::shared_ptr<const TutorialTriggerCondition>> Conditions;  // An entry of either list may be null.
  std::vector<std::shared_ptr<const TutorialTriggerAction>> Actions;
};

}  // namespace velmor
