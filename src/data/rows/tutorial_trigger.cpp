/*
 * Registers the fields of every condition, action and trigger, and tells the readers which classes
 * the two lists of a trigger may hold. Each class names only the members it declares itself; its
 * base has an entry of its own. Ids are marked with the table they point into, so the script is
 * tied to spells, texts and other triggers by id.
 */
#include "data/rows/tutorial_trigger.h"

#include "data/entity_id.h"

namespace velmor {

// The base has no data, but like the other classes without members it still has an entry.
VELMOR_FIELDS(TutorialTriggerCondition);
VELMOR_FIELDS(TutorialTriggerConditionPlayTime, CheckTime);
VELMOR_FIELDS(TutorialTriggerConditionChampionReady);
VELMOR_FIELDS(TutorialTriggerConditionActiveSkillReady);
VELMOR_FIELDS(TutorialTriggerConditionSpellReady, (SpellId, Refers{"SpellCard"}));
VELMOR_FIELDS(TutorialTriggerConditionManaReady, Amount);
VELMOR_FIELDS(TutorialTriggerConditionAiGuardTowerHasTarget);
VELMOR_FIELDS(TutorialTriggerConditionTriggerCompleted, (TriggerId, Refers{"TutorialTrigger"}), CheckTime);
VELMOR_FIELDS(TutorialTriggerConditionTriggerNotCompleted, (TriggerId, Refers{"TutorialTrigger"}), CheckTime);
VELMOR_FIELDS(TutorialTriggerAction);
VELMOR_FIELDS(TutorialTriggerActionGuideNarration, (TextId, Refers{"TutorialText"}), AniTime, DelayTime);
VELMOR_FIELDS(TutorialTriggerActionGuideTextBox, (TextId, Refers{"TutorialText"}), AniTime, FadeOutTime);
// The four gestures below have empty lists because these members are declared in their shared
// base.
VELMOR_FIELDS(TutorialTriggerActionGuideGesture, AniTime, DelayTime, PositionType, Offset);
VELMOR_FIELDS(TutorialTriggerActionGuideSpawnChampionGesture);
VELMOR_FIELDS(TutorialTriggerActionGuideCastSpellGesture);
VELMOR_FIELDS(TutorialTriggerActionGuideCastUltimateSpellGesture);
VELMOR_FIELDS(TutorialTriggerActionGuideActiveSkillGesture);
VELMOR_FIELDS(TutorialTriggerActionGuideTarget);
VELMOR_FIELDS(TutorialTriggerActionGuideMapScroll, AniTime, Count);
// `MainTitleTextId` is listed once here for both tip dialogs.
VELMOR_FIELDS(TutorialTriggerActionGuideTipDlg, (MainTitleTextId, Refers{"TutorialText"}));
VELMOR_FIELDS(TutorialTriggerActionChampionTipDlg, (SubTitleTextId, Refers{"TutorialText"}),
              (BalloonTipTextIds, Refers{"TutorialText"}));
VELMOR_FIELDS(TutorialTriggerActionSpellTipDlg);
VELMOR_FIELDS(TutorialTriggerActionActiveSkillChargeSpeedBuff, Value);
VELMOR_FIELDS(TutorialTriggerActionChargeActiveSkill);
VELMOR_FIELDS(TutorialTriggerActionChargeSpellMana, Value);
VELMOR_FIELDS(TutorialTriggerActionAiSpawnChampion, PositionType, Offset);
VELMOR_FIELDS(TutorialTriggerActionAiCastSpell, (SpellId, Refers{"SpellCard"}), PositionType, Offset);
VELMOR_FIELDS(TutorialTriggerActionAiActive, Active);
// Unlike the other text references, this one may be -1, for a pause that names no text.
VELMOR_FIELDS(TutorialTriggerActionPauseGame, PauseTypeFlag, (TextId, RefersOrMinusOne{"TutorialText"}), UnitAniSpeed,
              SelfResumeTime, ShiftX);
VELMOR_FIELDS(TutorialTriggerActionShowUi, UiTypes);
VELMOR_FIELDS(TutorialTriggerActionHideUi, UiTypes);
VELMOR_FIELDS(TutorialTriggerActionLockUi, UiType, Slots);
VELMOR_FIELDS(TutorialTriggerActionUnlockUi, UiType, Slots);
VELMOR_FIELDS(TutorialTriggerActionUnlockUltimateSpell);
VELMOR_FIELDS(TutorialTrigger, (Id, EidCategory{EidHelper::Category::TutorialTrigger}), Stage, TriggerType,
              CompleteType, Conditions, Actions);

// A condition class that is missing from the `RecordKinds` list is not among those a slot may
// hold, even if its fields are registered above.
VELMOR_SUBTYPES_OF(TutorialTriggerCondition, TutorialTriggerConditionKinds);

// The shared bases for gestures and tip dialogs are not in this list, so an action has to be one
// of the concrete classes.
VELMOR_SUBTYPES_OF(TutorialTriggerAction, TutorialTriggerActionKinds);

}  // namespace velmor
