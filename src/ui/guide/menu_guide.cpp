/*
 * Drives the menu tutorial's display: the curtain, the one control lifted above it, the finger and
 * the guide texts. The finger and the chest's line are given a node and an offset to follow, and
 * OnAfterFrame places them and shows or hides them with that node. The curtain has to be shown at
 * its depth before a control is lifted, because the lift takes its order from the curtain. Screens
 * reach the guide through TutorialHelper, whose calls to it do nothing when there is none.
 */
#include "ui/guide/menu_guide.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "data/rows/tutorial.h"
#include "net/session/session.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

constexpr Vec2 kDefaultTextSize{500, 180};
// From the curtain's order.
constexpr int kLiftedOrder = 1;
// At one depth the layers stack: with the curtain at 10, the lifted control is at 11 and the
// pointers are at 12.
constexpr int kPointerOrder = 2;

float LongestWordWidth(const Label& label) {
  float longest = 0;
  for (const auto word : std::views::split(std::string_view(label.Text), ' '))
    longest = std::max(longest, label.GetSizeOfWord(std::string_view(word.begin(), word.end())));
  return longest;
}

}  // namespace

void MenuGuide::ShowCurtain(Depth depth) {
  // Only the alpha is cleared; the curtain is active all the same.
  Curtain->Color.A = 0;
  Curtain->GetNode().Require<SortingOverride>().SortingOrder = OrderOf(depth);
  Curtain->SetActive(true);
}

void MenuGuide::MoveUiAboveCurtain(Node& control) {
  // `_lift` remembers one control, so the one before must be put back first.
  RestoreLiftedUi();
  _lift = &control.GetOrAddComponent<SortingOverride>();
  // Read once from the curtain: showing the curtain at another depth later does not move a control
  // already lifted.
  _lift->SortingOrder = Curtain->GetNode().Require<SortingOverride>().SortingOrder + kLiftedOrder;
  _lift->KeepsDrags = true;
  _lift->SetEnabled(true);
}

void MenuGuide::RestoreLiftedUi() {
  // The override stays on the control, merely switched off, and the next lift uses it again. Since
  // `_lift` is emptied, a second call does nothing.
  if (const auto lift = std::exchange(_lift, nullptr)) lift->SetEnabled(false);
}

void MenuGuide::RestoreLiftedUiWithin(const Node& branch) {
  if (_lift && _lift->GetNode().IsWithin(branch)) RestoreLiftedUi();
}

void MenuGuide::ShowFingerTapGesture(const Node& target, Vec2 offset) {
  // Switching it off starts its clip again.
  HideFingerTapGesture();
  // The finger stays hidden until OnAfterFrame has a visible target for it, so it is not seen at
  // its old place.
  _finger = {&target, offset};
}

void MenuGuide::HideFingerTapGesture() {
  _finger = {};
  FingerTapGesture->SetActive(false);
}

void MenuGuide::ShowOpenChestGuideText(const Node& card, std::string text, Vec2 offset) {
  OpenChestGuideText_Text->Text = std::move(text);
  _chestText = {&card, offset};
  OpenChestGuideText->SetActive(card.ActiveInHierarchy());
}

void MenuGuide::HideOpenChestGuideText() {
  _chestText = {};
  OpenChestGuideText->SetActive(false);
}

void MenuGuide::ShowSequenceGuideText(std::string text, Vec2 position, const std::optional<Vec2>& size) {
  // The text is set before it is placed, since placing measures it.
  SequenceGuideText_Text->Text = std::move(text);
  PlaceSequenceGuideText(position, size);
}

void MenuGuide::PlaceSequenceGuideText(Vec2 position, const std::optional<Vec2>& size) {
  SequenceGuideText->SetAnchoredPosition(position);
  // Set afresh each time, because an earlier text may have narrowed the box.
  SequenceGuideText->SetSize(size.value_or(kDefaultTextSize));
  SequenceGuideText->SetActive(true);
  // A text that wraps gets lines of about one length, so that no word is left alone on the last of them.
  const Label& label = *SequenceGuideText_Text;
  const float width = label.GetNode().Size().x;
  const float unwrapped = label.PreferredWidth();
  // One line needs no balancing, and a width of 0 must not reach the division.
  if (unwrapped <= width || width <= 0) return;
  // The text is shared out over the lines it needs, with room for one long word because lines
  // break only between words. At width 500, a text of 1100 needs 3 lines; with a longest word of
  // 90 that makes 367 + 90 = 457, so the box loses 43. A text of 1400 would come to 557 and keeps
  // its full width.
  const float balanced = unwrapped / std::ceil(unwrapped / width) + LongestWordWidth(label);
  if (balanced < width) SequenceGuideText->SetSize(SequenceGuideText->Size() - Vec2(width - balanced, 0));
}

void MenuGuide::SetPointerDepth(Depth depth) { Pointers->SortingOrder = OrderOf(depth) + kPointerOrder; }

void MenuGuide::HideAllTutorialUis() {
  RestoreLiftedUi();
  HideCurtain();
  HideSequenceGuideText();
  HideFingerTapGesture();
  // Back to the usual depth, so that the next sequence does not inherit this one's.
  SetPointerDepth(Depth::OverDialogs);
}

void MenuGuide::OnAfterFrame() {
  // Checked and placed every frame, because the target may move, be switched off or come back
  // while it is followed.
  const bool isPointing = _finger.Target && _finger.Target->ActiveInHierarchy();
  FingerTapGesture->SetActive(isPointing);
  if (isPointing) {
    FingerTapGesture->SetPosition(WorldMiddleOf(*_finger.Target) + Vec3(_finger.Offset, 0));
  }
  const bool isBesideCard = _chestText.Target && _chestText.Target->ActiveInHierarchy();
  OpenChestGuideText->SetActive(isBesideCard);
  if (isBesideCard) {
    OpenChestGuideText->SetPosition(WorldMiddleOf(*_chestText.Target) + Vec3(_chestText.Offset, 0));
  }
}

MenuGuide* TutorialHelper::Guide() { return G::MainContext().Guide.Get(); }

bool TutorialHelper::IsDoingPreGametutorial() { return Guide() && Guide()->IsDoingPreGametutorial; }

void TutorialHelper::HideFingerTapGesture() {
  if (Guide()) Guide()->HideFingerTapGesture();
}

void TutorialHelper::ShowOpenChestGuideText(const Node& card, int textId, Vec2 offset) {
  // The text's row is looked up only when there is a guide to show it.
  if (Guide()) Guide()->ShowOpenChestGuideText(card, TutorialText::Table()[textId].Text, offset);
}

void TutorialHelper::HideOpenChestGuideText() {
  if (Guide()) Guide()->HideOpenChestGuideText();
}

// Sends an event and does not touch the guide, so it also works where there is none.
void TutorialHelper::TerminateTutorial() { G::EventSystem().Trigger(TutorialStopEvent{}); }

}  // namespace velmor
