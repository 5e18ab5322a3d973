// The two lines that a lesson writes under the HUD: a text box that fades by itself, and the instruction that stays
// while the battle waits for the player. The battle's own announcements hold back while either is up.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace velmor {

class CanvasGroup;
class GameSceneNotice;
class Label;

class GuideTexts : public Component {
 public:
  VELMOR_COMPONENT(GuideTexts, Component, GuideTextBox, GuideTextBox_Text, PauseText, PauseText_Text)

  Ref<CanvasGroup> GuideTextBox;
  Ref<Node> PauseText;
  Ref<Label> GuideTextBox_Text, PauseText_Text;
  Ref<GameSceneNotice> Notices;

  void ShowTextBox(std::string text, float seconds, float fadeOutSeconds);
  void HideTextBox();
  // Takes the place of the text box.
  void ShowPauseText(std::string text, float shiftX);
  void HidePauseText();

 private:
  void HoldOrAllowNotices();

  Tween _fade;
};

}  // namespace velmor
