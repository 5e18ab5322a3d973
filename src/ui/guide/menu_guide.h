// What the menu's tutorial shows: a curtain that takes every touch, one control lifted above it, a tapping finger, a
// line of text, and the line that an opened chest shows beside a card. A lifted control stays where it is in its tree,
// so that its layout and its list keep their places for it, and is drawn and touched later; but a drag or the wheel on
// it goes no further than the control itself, so that nothing behind the curtain moves it.
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class MenuGuide : public Component {
 public:
  VELMOR_COMPONENT(MenuGuide, Component, Curtain, Pointers, FingerTapGesture, SequenceGuideText, SequenceGuideText_Text,
                   OpenChestGuideText, OpenChestGuideText_Text, DarkCurtain, UnderDialogsOrder, OverDialogsOrder)

  enum class Depth { UnderDialogs, OverDialogs };

  Ref<Image> Curtain;
  Ref<SortingOverride> Pointers;
  Ref<Node> FingerTapGesture, SequenceGuideText, OpenChestGuideText;
  Ref<Label> SequenceGuideText_Text, OpenChestGuideText_Text;
  Color DarkCurtain;
  int UnderDialogsOrder = 0;
  int OverDialogsOrder = 0;

  // Set by whoever runs the sequences. Screens ignore the back key meanwhile.
  bool IsDoingPreGametutorial = false;

  // It starts out clear.
  void ShowCurtain(Depth depth = Depth::UnderDialogs);
  void DarkenCurtain() { Curtain->Color = DarkCurtain; }
  void HideCurtain() { Curtain->SetActive(false); }

  // Puts back whatever was lifted before.
  void MoveUiAboveCurtain(Node& control);
  void RestoreLiftedUi();
  // Only when the control lifted lies in that branch.
  void RestoreLiftedUiWithin(const Node& branch);

  // The finger keeps to its target, and hides while that is inactive. The offset is from the target's centre.
  void ShowFingerTapGesture(const Node& target, Vec2 offset = {});
  // On the battle button the finger points beside its caption, which it would hide on the button's middle.
  static constexpr Vec2 kBesideTheBattleCaption{150, 20};
  void HideFingerTapGesture();
  bool IsFingerTapGestureActive() const { return static_cast<bool>(_finger.Target); }
  const Node* FingerTarget() const { return _finger.Target.Get(); }

  // The position is from the centre of the screen.
  void ShowSequenceGuideText(std::string text, Vec2 position, const std::optional<Vec2>& size = {});
  // Moves the text that shows.
  void PlaceSequenceGuideText(Vec2 position, const std::optional<Vec2>& size = {});
  void HideSequenceGuideText() { SequenceGuideText->SetActive(false); }

  // Keeps to the card as the finger keeps to its target, at that offset from its centre.
  void ShowOpenChestGuideText(const Node& card, std::string text, Vec2 offset);
  void HideOpenChestGuideText();

  // Where the finger and the text are drawn: over the dialogs unless told otherwise.
  void SetPointerDepth(Depth depth);

  // All but the chest's line, which goes with its dialog.
  void HideAllTutorialUis();

 private:
  // A guide element that keeps to a node, and hides while that is inactive.
  struct Follower {
    Ref<const Node> Target;
    Vec2 Offset{};
  };

  void OnAfterFrame() override;
  int OrderOf(Depth depth) const { return depth == Depth::OverDialogs ? OverDialogsOrder : UnderDialogsOrder; }

  Ref<SortingOverride> _lift;
  Follower _finger;
  Follower _chestText;
};

namespace TutorialHelper {

// Null outside the main menu.
MenuGuide* Guide();
bool IsDoingPreGametutorial();
void HideFingerTapGesture();
void ShowOpenChestGuideText(const Node& card, int textId, Vec2 offset);
void HideOpenChestGuideText();
void TerminateTutorial();

}  // namespace TutorialHelper
}  // namespace velmor
