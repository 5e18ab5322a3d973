#include "ui/guide/menu_guide.h"

#include "net/session/session.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {
namespace {

constexpr Vec2 kDefaultTextSize{500, 180};
// From the curtain's order.
constexpr int kLiftedOrder = 1;
constexpr int kPointerOrder = 2;

}  // namespace

void MenuGuide::ShowCurtain(Depth depth) {
  Curtain->Color.A = 0;
  Curtain->GetNode().Require<SortingOverride>().SortingOrder = OrderOf(depth);
  Curtain->SetActive(true);
}

void MenuGuide::MoveUiAboveCurtain(Node& control) {
  RestoreLiftedUi();
  _lift = &control.GetOrAddComponent<SortingOverride>();
  _lift->SortingOrder = Curtain->GetNode().Require<SortingOverride>().SortingOrder + kLiftedOrder;
  _lift->SetEnabled(true);
}

void MenuGuide::RestoreLiftedUi() {
  if (const auto lift = std::exchange(_lift, nullptr)) lift->SetEnabled(false);
}

void MenuGuide::ShowFingerTapGesture(const Node& target, Vec2 offset) {
  // Switching it off starts its clip again.
  HideFingerTapGesture();
  _fingerTarget = &target;
  _fingerOffset = offset;
}

void MenuGuide::HideFingerTapGesture() {
  _fingerTarget = nullptr;
  FingerTapGesture->SetActive(false);
}

void MenuGuide::ShowSequenceGuideText(std::string text, Vec2 position, std::optional<Vec2> size) {
  SequenceGuideText_Text->Text = std::move(text);
  SequenceGuideText->SetAnchoredPosition(position);
  SequenceGuideText->SetSize(size.value_or(kDefaultTextSize));
  SequenceGuideText->SetActive(true);
}

void MenuGuide::SetPointerDepth(Depth depth) { Pointers->SortingOrder = OrderOf(depth) + kPointerOrder; }

void MenuGuide::HideAllTutorialUis() {
  RestoreLiftedUi();
  HideCurtain();
  HideSequenceGuideText();
  HideFingerTapGesture();
  SetPointerDepth(Depth::OverDialogs);
}

void MenuGuide::OnAfterFrame() {
  const bool isPointing = _fingerTarget && _fingerTarget->ActiveInHierarchy();
  FingerTapGesture->SetActive(isPointing);
  if (!isPointing) return;
  const Vec3 centre = _fingerTarget->LocalToWorld(Vec3(_fingerTarget->LocalRect().Center(), 0));
  FingerTapGesture->SetPosition(centre + Vec3(_fingerOffset, 0));
}

MenuGuide* TutorialHelper::Guide() { return G::MainContext().Guide.Get(); }

bool TutorialHelper::IsDoingPreGametutorial() { return Guide() && Guide()->IsDoingPreGametutorial; }

void TutorialHelper::HideFingerTapGesture() {
  if (Guide()) Guide()->HideFingerTapGesture();
}

void TutorialHelper::TerminateTutorial() { G::EventSystem().Trigger(TutorialStopEvent{}); }

}  // namespace velmor
