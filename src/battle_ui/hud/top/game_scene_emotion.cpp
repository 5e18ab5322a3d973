/*
 * Runs a fan of emotion slots that one button opens and folds, and sends the emotion whose slot is
 * clicked as a battle command. Init has to come before OnShow, which reads the battle's context.
 * Opening and folding share one tween manager and one flag: each first releases the other's moves,
 * and the flag decides both what the next button click does and whether a slot click counts.
 */
#include "battle_ui/hud/top/game_scene_emotion.h"

#include "battle/simulation/control/game_controller.h"
#include "core/locale/nls.h"
#include "data/rows/summoner_card.h"
#include "data/rows/tutorial_trigger.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/graphics/label.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {
namespace {

constexpr float kSlotStep = 64;
constexpr float kFanOutSeconds = 0.2f;
constexpr float kFoldSeconds = 0.1f;
constexpr float kRestSeconds = 3;

}  // namespace

std::string ToLongString(EmotionType emotionType, const SummonerCard& summoner) {
  switch (emotionType) {
    case EmotionType::Greet:
      return summoner.EmotionGreet;
    case EmotionType::Thanks:
      return summoner.EmotionThanks;
    case EmotionType::Compliment:
      return summoner.EmotionCompliment;
    case EmotionType::Admire:
      return summoner.EmotionAdmire;
    case EmotionType::Threat:
      return summoner.EmotionThreat;
  }
  return {};
}

void GameSceneEmotion::Init(GameController& battle) {
  _battle = &battle;
  // The slots are cloned once. A later Init only swaps the battle, because the click handlers are
  // bound to this component and not to a battle.
  if (_buttons.empty()) BuildEmotionSlots();
}

void GameSceneEmotion::BuildEmotionSlots() {
  for (const EmotionType emotionType : EnumValues<EmotionType>()) {
    Node& slot = Accessor.SlotTemplate->Clone(Accessor.Slots.Get());
    slot.Name = EnumName(emotionType);
    slot.At("Text").Require<Label>().Text = Nls::Str(emotionType);
    slot.Require<CustomButton>().BindOnClick(this, &GameSceneEmotion::OnEmotionSlotClick, emotionType);
    _buttons.push_back(&slot);
  }
}

void GameSceneEmotion::OnShow(float duration) {
  if (!IsHiddenByTutorial(_battle->Context, TutorialActionUiControlType::Emotion)) _slide.In(GetNode(), duration);
}

void GameSceneEmotion::OnHide(float duration) {
  HideEmotionSlots();
  _slide.Out(GetNode(), duration);
}

void GameSceneEmotion::ShowEmotionSlots() {
  // Has to come before the slots are activated: releasing a running fold switches its slots off,
  // which would otherwise undo the activation below.
  _tweens.ReleaseAll();
  float y = 0;
  for (Node* slot : _buttons) {
    slot->SetActive(true);
    _tweens.RegisterTweener(Tweens::AnchoredMoveY(*slot, y, kFanOutSeconds));
    // The first slot stays at 0, the next goes to 64, then 128 and so on.
    y += kSlotStep;
  }
  _isButtonsDisplayed = true;
}

void GameSceneEmotion::HideEmotionSlots() {
  _tweens.ReleaseAll();
  // A fold that is stopped half-way still puts the slot away, so that no slot stays fanned out under a folded bar.
  for (Node* slot : _buttons)
    _tweens.RegisterTweener(
        Tweens::AnchoredMoveY(*slot, 0, kFoldSeconds).OnKill(slot, [slot] { slot->SetActive(false); }));
  _isButtonsDisplayed = false;
}

void GameSceneEmotion::OnEmotionButtonClick() { _isButtonsDisplayed ? HideEmotionSlots() : ShowEmotionSlots(); }

void GameSceneEmotion::OnEmotionSlotClick(EmotionType emotionType) {
  // The flag drops as soon as a fold starts, so a second click on a slot that is still sliding
  // back sends nothing.
  if (!_battle || !_isButtonsDisplayed) return;
  _battle->Commands.ExpressEmotion(emotionType);
  HideEmotionSlots();
  Accessor.Button->Interactable = false;
  Accessor.Button->GetNode().GetOrAddComponent<CallBackTimer>().StartTimer(
      kRestSeconds, this, [this] { Accessor.Button->Interactable = true; });
}

}  // namespace velmor
