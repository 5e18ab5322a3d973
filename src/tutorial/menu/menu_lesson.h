// The moves of which the menu's guided lessons are made. A lesson takes its texts in the order of its table row. When
// something that a move needs is missing, the reason is logged and the lesson goes no further.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/dialogs/ui_manager.h"
#include "ui/guide/menu_guide.h"
#include "ui/guide/tutorial_events.h"

namespace velmor {

class MenuLesson : public Referable {
 public:
  using Condition = std::function<bool()>;

  struct Text {
    Vec2 Position{};
    std::optional<Vec2> Size;
  };
  // On the deck page, at the right of the card list and below the deck: clear of the deck's places, of the few cards
  // of a new player's list with the menu of the chosen one, and of the tabs with their badges.
  static constexpr Text kBesideTheList{{400, -160}, Vec2{360, 130}};
  // Below the goods bar, to the right of the back button, over the deck's places of the deck page.
  static constexpr Text kRightOfTheBackButton{{-165, 220}};
  // The finger points into the back button's lower right corner, its hand hanging below the goods bar's level.
  static constexpr Vec2 kOnTheBackButton{36, -24};

  struct Step {
    TutorialControl Control;
    Condition IsDone;
    Text Caption;
    Vec2 FingerOffset{};
    bool IsDark = false;
    MenuGuide::Depth Depth = MenuGuide::Depth::UnderDialogs;
  };

  MenuLesson(MenuGuide& guide, std::vector<int> textIds) : Guide(guide), _textIds(std::move(textIds)) {}

  MenuGuide& Guide;

  // Takes every touch for a moment, so that the player sees the screen settle.
  Task Pause(MenuGuide::Depth depth = MenuGuide::Depth::UnderDialogs);
  // A pause; then only that control can be touched, with the finger on it, until the step is done.
  Task Lead(Step step);
  // The same at once.
  Task PointAt(Step step);

  void ShowNextText(const Text& text);
  // None once the row has no more.
  std::optional<int> TakeNextTextId();
  // Null after it has ended the lesson.
  static Node* Require(TutorialControl control);
  static void Abandon(std::string_view reason);

  Task LeadToDeckPage();
  Task LeadBackHome();

 private:
  std::vector<int> _textIds;
  size_t _textIndex = 0;
};

// The topmost dialog, looking past toasts, when it is a `T`.
template <class T>
T* DialogOnTop() {
  const auto handle = G::UiManager().GetLastModalHandleForTopBar();
  return handle ? handle->Dialog<T>() : nullptr;
}

template <class T>
bool IsOnTop() {
  return DialogOnTop<T>() != nullptr;
}

// On top, and done with its entrance.
template <class T>
bool IsShown() {
  return IsOnTop<T>() && DialogOnTop<T>()->IsShowAnimationFinished();
}

inline bool IsNoDialogOpen() { return !G::UiManager().GetLastModalHandleForTopBar(); }

}  // namespace velmor
