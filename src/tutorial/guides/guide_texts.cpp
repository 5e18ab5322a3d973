#include "tutorial/guides/guide_texts.h"

#include "battle_ui/hud/notices/game_scene_notice.h"
#include "engine/animation/tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

void GuideTexts::ShowTextBox(std::string text, float seconds, float fadeOutSeconds) {
  // The new line takes over from the old one, whose fade would hide it.
  _fade.KillWithoutEnding();
  GuideTextBox_Text->Text = std::move(text);
  GuideTextBox->Alpha = 1;
  GuideTextBox->SetActive(true);
  // The box goes however its fade ends, also cut short by a whole screen left at once, or the battle's announcements
  // would wait for it for good.
  _fade = Tweens::Fade(*GuideTextBox, 0, fadeOutSeconds).SetDelay(seconds).OnKill(this, &GuideTexts::HideTextBox);
  HoldOrAllowNotices();
}

void GuideTexts::HideTextBox() {
  _fade.KillWithoutEnding();
  GuideTextBox->SetActive(false);
  HoldOrAllowNotices();
}

void GuideTexts::ShowPauseText(std::string text, float shiftX) {
  PauseText_Text->Text = std::move(text);
  PauseText->SetAnchoredPosition({shiftX, PauseText->AnchoredPosition().y});
  PauseText->SetActive(true);
  HideTextBox();
}

void GuideTexts::HidePauseText() {
  if (!PauseText->ActiveSelf()) return;
  PauseText->SetActive(false);
  HoldOrAllowNotices();
}

void GuideTexts::HoldOrAllowNotices() {
  if (PauseText->ActiveSelf() || GuideTextBox->GetNode().ActiveSelf()) {
    Notices->DisallowEventNoticeBecauseOfTutorialGuide();
  } else {
    Notices->AllowEventNotice();
  }
}

}  // namespace velmor
