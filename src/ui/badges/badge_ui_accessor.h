// The little marker on a button or a card. Red is for what is new, green for what can be acted on.
#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {

class BadgeUiAccessor : public Component {
 public:
  VELMOR_COMPONENT(BadgeUiAccessor, Component, RedBg, GreenBg, SmallBg, Text, AdditionalText)

  // A new badge, hidden, that far from the middle of `parent`.
  static BadgeUiAccessor& Instantiate(Node& parent, Vec2 anchoredPosition);

  Ref<Image> RedBg, GreenBg, SmallBg;
  Ref<Label> Text, AdditionalText;

  // These change the look and leave it to the caller to show or hide the badge.
  void SetRedSmallEmptyBadge() { SetLook(*SmallBg); }
  void SetRedNewBadge();
  void SetRedNumberBadge(int count) { SetNumber(*RedBg, count); }
  void SetGreenNumberBadge(int count) { SetNumber(*GreenBg, count); }
  void SetRedNumberBadgeWithAdditionalText(int count);

  // What is new comes before what can be acted on; with neither, the badge is hidden.
  void ShowCounts(int newCount, int actionableCount = 0);

 private:
  void SetLook(const Image& background);
  void SetNumber(const Image& background, int count);
};

}  // namespace velmor
