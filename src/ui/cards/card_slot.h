// What all the widgets that show one card have in common: the card's id, and a button on their own node.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "resources/async_handle.h"
#include "resources/resource_category.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

class CardSlot : public Component {
 public:
  // Below 1 for an empty place.
  int CardId() const { return _cardId; }

  // As `CustomButton::BindOnClick`: a second binding replaces the first.
  template <class... Arguments>
  void BindOnClick(Arguments... arguments) {
    GetNode().Require<CustomButton>().BindOnClick(std::move(arguments)...);
  }

 protected:
  // Loads a frame whose name is formatted with a grade.
  template <class Grade>
  static AsyncHandle LoadFrame(Image& frame, std::string_view pattern, Grade grade,
                               ResourceCategoryType category = ResourceCategoryType::UiCommon) {
    return LoadNumberedSprite(frame, category, pattern, static_cast<int>(grade));
  }
  // A first picture just appears; a later one fades in over its predecessor instead of blinking.
  static AsyncHandle ReplacePicture(Image& picture, Image& oldPicture, ResourceCategoryType category,
                                    const std::string& name, bool completeAfterFadeIn);

  int _cardId = 0;

 private:
  static AsyncHandle LoadNumberedSprite(Image& image, ResourceCategoryType category, std::string_view pattern,
                                        int number);
};

// A place in a deck, which wobbles while the player is choosing where to put a card.
class DeckPlaceSlot : public CardSlot {
 public:
  void Shake();
  void StopShaking();

 private:
  // Null when the place does not wobble as it is now.
  virtual Node* WobblingPart() const = 0;

  Tween _shakeSequence;
  Ref<Node> _wobbling;
};

}  // namespace velmor
