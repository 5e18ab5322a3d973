/*
 * Carries out the script's orders on the battle HUD: it shows, hides and locks cards, opens and
 * closes inputs, prints words and sets the finger going. The constructor gives this object to the
 * lesson as its screen, and from then on orders come in as trigger actions and go out as calls on
 * the HUD, the input controller or the guide nodes. Control goes back to the lesson in two places:
 * when a tip closes, and when the game resumes during a lesson pause. InputController is set from
 * outside and must be there before an input order comes.
 */
#include "tutorial/battle/tutorial_normal_game_ui_handler.h"

#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/cards/game_scene_champion.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "battle_ui/hud/notices/game_scene_notice.h"
#include "battle_ui/hud/top/game_scene_emotion.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "data/rows/tutorial.h"
#include "engine/animation/tweens.h"
#include "resources/constants.h"
#include "tutorial/guides/gesture_paths.h"
#include "tutorial/guides/guide_narration.h"
#include "tutorial/guides/guide_texts.h"
#include "tutorial/script/tutorial_game_controller.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

using UiPart = TutorialActionUiControlType;

constexpr float kHudEntranceSeconds = 1.4f;
constexpr float kSlideSeconds = 0.4f;
// An anchored x, like the 0 that Show slides the button back to.
constexpr float kSkipButtonHiddenX = -200;

const std::string& TextOf(int textId) { return TutorialText::Table()[textId].Text; }

void SetLocked(BattleCardSlot& slot, bool isLocked) { isLocked ? slot.Lock() : slot.Unlock(); }

// Indexes count from 0, and one without a slot is passed over: with four slots, {0, 4, -1} changes
// the first slot and nothing else.
template <class Slot>
void SetLocked(const std::vector<Slot*>& slots, const std::vector<int>& indexes, bool isLocked) {
  for (const int index : indexes) {
    if (index >= 0 && index < std::ssize(slots)) SetLocked(*slots[index], isLocked);
  }
}

}  // namespace

TutorialNormalGameUiHandler::TutorialNormalGameUiHandler(TutorialGameController& battle, TutorialBelowAccessor below,
                                                         TutorialAboveAccessor above)
    : _battle(battle), _below(below), _above(above) {
  // The lesson knows its screen from here on, though InputController is still unset, so SetScreen
  // must not lead to an input order.
  _battle.SetScreen(this);
}

// The lesson holds a plain pointer to this screen, so it is cleared here. The battle has to
// outlive the screen for that.
TutorialNormalGameUiHandler::~TutorialNormalGameUiHandler() { _battle.SetScreen(nullptr); }

void TutorialNormalGameUiHandler::InitCardUis(const Argument& argument) {
  NormalGameUiHandler::InitCardUis(argument);
  // NoticeUis is read after the base class has set up the cards, so the guide texts get what it
  // holds by then.
  _below.GuideTexts->Notices = NoticeUis;
}

void TutorialNormalGameUiHandler::Show() {
  ShowUis(kHudEntranceSeconds);
  SlideSkipButton(0, kSlideSeconds);
}

void TutorialNormalGameUiHandler::Hide(bool showAnimation) {
  // Zero seconds hides the HUD and the button without a visible slide.
  const float seconds = showAnimation ? kSlideSeconds : 0;
  HideUis(seconds);
  SlideSkipButton(kSkipButtonHiddenX, seconds);
}

void TutorialNormalGameUiHandler::SlideSkipButton(float x, float seconds) {
  // A Hide can come while the slide of a Show is still running. Without the kill, two tweens would
  // pull the same x towards 0 and -200.
  _skipButtonSlide.Kill();
  _skipButtonSlide = Tweens::AnchoredMoveX(*_above.SkipTutorial, x, seconds);
}

// The player's hands.

// The input controller has just opened everything, as it does whenever a dropped connection is back. While the lesson
// stands still, only what its pause allows stays open.
void TutorialNormalGameUiHandler::OnGameResumed() {
  if (!_battle.IsGamePausedForTutorial()) return;
  // Everything is closed before the lesson opens its share. The other way round, this call would
  // shut what had just been allowed.
  DisableInputs(kAllTutorialInputs);
  _battle.EnableSpecificFunction();
}

void TutorialNormalGameUiHandler::CancelInputControlAction() { InputController->CancelInputControlAction(); }

// The flags are named for what a pause allows, but here they pick what to close: AllowCastSpell
// with AllowActiveSkill shuts those two and leaves spawning as it was.
void TutorialNormalGameUiHandler::DisableInputs(TutorialPauseTypeFlag kinds) {
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowCastSpell)) InputController->DisableCastSpellCard();
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowSpawnChampion)) InputController->DisableSpawnChampion();
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowActiveSkill)) InputController->DisableActiveSkill();
}

// Kinds that are not in the flags keep their state, so to have exactly one set open, close all of
// them first, as OnGameResumed does.
void TutorialNormalGameUiHandler::EnableInputs(TutorialPauseTypeFlag kinds) {
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowCastSpell)) InputController->EnableCastSpellCard();
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowSpawnChampion)) InputController->EnableSpawnChampion();
  if (HasFlag(kinds, TutorialPauseTypeFlag::AllowActiveSkill)) InputController->EnableActiveSkill();
}

// The parts of the HUD.

void TutorialNormalGameUiHandler::OnHideUiForTutorial(const TutorialTriggerActionHideUi& action) {
  for (const UiPart part : action.UiTypes) SetPartVisible(part, false);
}

void TutorialNormalGameUiHandler::OnShowUiForTutorial(const TutorialTriggerActionShowUi& action) {
  for (const UiPart part : action.UiTypes) SetPartVisible(part, true);
}

void TutorialNormalGameUiHandler::SetPartVisible(UiPart part, bool isVisible) {
  // The choice is recorded for parts that the switch has no case for as well. UltimateSpell is
  // one: for it, the record is all that changes here.
  _battle.Context.UiVisibleControlMapForTutorial[part] = isVisible;
  // A bar takes 0.4 seconds to slide in but goes at once when hidden.
  const auto slide = [isVisible](auto& bar) { isVisible ? bar.OnShow(kSlideSeconds) : bar.OnHide(0); };
  switch (part) {
    case UiPart::Champion:
      return slide(*ChampionUis);
    case UiPart::Spell:
      return slide(*SpellUis);
    case UiPart::Emotion:
      return slide(*EmotionUis);
    case UiPart::ChampionSlotGuide:
      return isVisible ? ChampionUis->ShowSlotGuide() : ChampionUis->HideSlotGuide();
    case UiPart::SpellSlotGuide:
      return isVisible ? SpellUis->ShowNormalSlotGuide() : SpellUis->HideNormalSlotGuide();
    case UiPart::UltimateSpellSlotGuide:
      return isVisible ? SpellUis->ShowUltimateSlotGuide() : SpellUis->HideUltimateSlotGuide();
    default:
      return;
  }
}

void TutorialNormalGameUiHandler::OnLockUiForTutorial(const TutorialTriggerActionLockUi& action) {
  SetSlotsLocked(action.UiType, action.Slots, true);
}

void TutorialNormalGameUiHandler::OnUnlockUiForTutorial(const TutorialTriggerActionUnlockUi& action) {
  SetSlotsLocked(action.UiType, action.Slots, false);
}

// The ultimate spell has a single slot, so the indexes are not looked at and an empty list still
// locks it. Parts other than these three are left alone.
void TutorialNormalGameUiHandler::SetSlotsLocked(UiPart part, const std::vector<int>& slots, bool isLocked) {
  if (part == UiPart::Champion) SetLocked(ChampionSlots(), slots, isLocked);
  if (part == UiPart::Spell) SetLocked(SpellCardButtons(), slots, isLocked);
  if (part == UiPart::UltimateSpell) SetLocked(*UltimateSpellCardSlot(), isLocked);
}

void TutorialNormalGameUiHandler::OnUnlockUltimateSpellForTutorial() { SpellUis->OnUnlockUltimateSpellCard(); }

// Words.

void TutorialNormalGameUiHandler::OnGuideNarration(const TutorialTriggerActionGuideNarration& action) {
  // Narration is drawn over the HUD, while the text box and the pause text below belong to the
  // layer under it.
  _above.GuideNarration->Narrate(TextOf(action.TextId), action.AniTime, action.DelayTime);
}

void TutorialNormalGameUiHandler::OnGuideTextBox(const TutorialTriggerActionGuideTextBox& action) {
  _below.GuideTexts->ShowTextBox(TextOf(action.TextId), action.AniTime, action.FadeOutTime);
}

void TutorialNormalGameUiHandler::OnHideGuideTextBoxUis() { _below.GuideTexts->HideTextBox(); }

void TutorialNormalGameUiHandler::OnSetPauseGameText(const TutorialTriggerActionPauseGame& action) {
  _below.GuideTexts->ShowPauseText(TextOf(action.TextId), action.ShiftX);
}

void TutorialNormalGameUiHandler::OnHidePauseTextUis() { _below.GuideTexts->HidePauseText(); }

void TutorialNormalGameUiHandler::OnChampionTipDlg(const TutorialTriggerActionChampionTipDlg& action) {
  ShowTip("TutorialChampionTipDialog", action);
}

void TutorialNormalGameUiHandler::OnSpellTipDlg(const TutorialTriggerActionSpellTipDlg& action) {
  ShowTip("TutorialSpellTipDialog", action);
}

// However the tip closes, even unseen, the pause that was made for it ends.
void TutorialNormalGameUiHandler::ShowTip(const std::string& dialogName, std::any argument) {
  G::UiManager()
      .ShowModal(dialogName, std::move(argument), Constant::Sound::PopupNormal)
      .Hidden(this, [this](const UiDialogHandle&) { _battle.ResumeGameForTutorial(); });
}

// The finger.

void TutorialNormalGameUiHandler::OnGuideSpawnChampionGesture(const TutorialTriggerActionGuideGesture& action) {
  // The finger keeps this function and calls it again on each frame of a drag, long after this
  // method has returned. That is why the action is captured by value and the slot is looked up
  // afresh. There must be a champion slot by then, as at(0) throws on an empty list.
  ShowFinger(action, _above.GuideGesture->ChampionSlot, [this, action] {
    return GesturePaths::ForSpawnChampion(_battle.Player(), ChampionSlots().at(0)->GetNode(), action);
  });
}

void TutorialNormalGameUiHandler::OnGuideCastSpellGesture(const TutorialTriggerActionGuideGesture& action) {
  // The return type is written out because one branch returns nullopt and the other an optional
  // path, which the compiler could not deduce. An empty result hides the finger, and the guide
  // asks again after DelayTime.
  ShowFinger(action, _above.GuideGesture->SpellSlot, [this, action]() -> std::optional<GuideGesture::Path> {
    const BattleSpellCardSlot& slot = *SpellCardButtons().at(0);
    // The next card has yet to be dealt.
    if (!slot.BattleSpellCard) return std::nullopt;
    return GesturePaths::ForCastSpell(_battle.Player(), slot.GetNode(), *slot.BattleSpellCard, action);
  });
}

void TutorialNormalGameUiHandler::OnGuideCastUltimateSpellGesture(const TutorialTriggerActionGuideGesture& action) {
  ShowFinger(action, _above.GuideGesture->UltimateSpellSlot, [this, action] {
    return GesturePaths::ForCastUltimateSpell(_battle.Player(), UltimateSpellCardSlot()->GetNode(), action);
  });
}

void TutorialNormalGameUiHandler::OnGuideActiveSkillGesture(const TutorialTriggerActionGuideGesture& action) {
  // There is no frame to light up, since the skill button is on the champion's status bar in the
  // field and not among the cards.
  ShowFinger(action, nullptr, [this, action] { return GesturePaths::ForActiveSkill(_battle.Player(), action); });
}

void TutorialNormalGameUiHandler::ShowFinger(const TutorialTriggerActionGuideGesture& action, Ref<Node> frame,
                                             std::function<std::optional<GuideGesture::Path>()> findPath) {
  // Show stops the guide before it, so a new finger replaces the old one.
  _above.GuideGesture->Show({std::move(findPath), frame, action.AniTime, action.DelayTime});
}

void TutorialNormalGameUiHandler::OnGuideMapScroll(const TutorialTriggerActionGuideMapScroll& action) {
  // The finger is taken away first, so that it does not point at a card while the hint asks for a
  // scroll. The hint then stays for AniTime times Count: 1.5 seconds and a count of 2 make 3
  // seconds.
  _above.GuideGesture->Hide();
  Node* hint = _below.GuideMapScroll.Get();
  hint->SetActive(true);
  // Hidden however the wait ends, cut short as well.
  Tweens::Sequence(hint).AppendInterval(action.AniTime * static_cast<float>(action.Count)).OnKill(hint, [hint] {
    hint->SetActive(false);
  });
}

}  // namespace velmor
