/*
 * A lookup is answered within the call: the event carries a reference to the asker's local
 * pointer, which listeners fill while `Trigger` runs.
 */
#include "ui/guide/tutorial_events.h"

namespace velmor {

void OfferToTutorial(Component& owner, TutorialControl control, std::function<Node*()> find) {
  G::EventSystem().RegisterListener<TutorialFindControlEvent>(
      &owner, [control, find = std::move(find)](const TutorialFindControlEvent& event) {
        // The first node offered wins; a `find` that returns null leaves the question open for
        // later listeners.
        if (event.Control == control && !event.Found) event.Found = find();
      });
}

void GuideTarget::OnEnable() {
  OfferToTutorial(*this, Control, [this] { return &GetNode(); });
}

void GuideTarget::OnDisable() { G::EventSystem().UnregisterListenerAll(this); }

Node* FindTutorialControl(TutorialControl control) {
  Node* found = nullptr;
  G::EventSystem().Trigger(TutorialFindControlEvent{control, found});
  return found;
}

}  // namespace velmor
