/*
 * Creates badges from a shared template and switches them between a red, a green and a small look.
 * The setters write the text and then pass the chosen background to SetLook, which decides what is
 * visible.
 */
#include "ui/badges/badge_ui_accessor.h"

#include "resources/resource_manager.h"
#include "ui/display/card_texts.h"

namespace velmor {

BadgeUiAccessor& BadgeUiAccessor::Instantiate(Node& parent, Vec2 anchoredPosition) {
  auto& badge = *G::ResourceManager().Instantiate<BadgeUiAccessor>(ResourceCategoryType::UiTemplateCommon,
                                                                   "BadgeTemplate", &parent);
  // Starts hidden, so that nothing shows before a count is known.
  badge.SetActive(false);
  badge.GetNode().SetAnchoredPosition(anchoredPosition);
  return badge;
}

void BadgeUiAccessor::SetRedNewBadge() {
  Text->Text = "N";
  SetLook(*RedBg);
}

void BadgeUiAccessor::SetRedNumberBadgeWithAdditionalText(int count) {
  SetRedNumberBadge(count);
  // Has to follow the number, because SetLook hides the additional text.
  AdditionalText->SetActive(true);
}

void BadgeUiAccessor::ShowCounts(int newCount, int actionableCount) {
  // New things win over actionable ones: 2 and 5 show a red 2, 0 and 5 a green 5, and 0 and 0 hide
  // the badge.
  if (newCount > 0) {
    SetRedNumberBadge(newCount);
  } else {
    SetGreenNumberBadge(actionableCount);
  }
  SetActive(newCount > 0 || actionableCount > 0);
}

void BadgeUiAccessor::SetLook(const Image& background) {
  // Backgrounds are compared by address, so the argument has to be one of these three images.
  for (const Ref<Image>& image : {RedBg, GreenBg, SmallBg}) image->SetActive(image == &background);
  Text->SetActive(SmallBg != &background);
  AdditionalText->SetActive(false);
}

void BadgeUiAccessor::SetNumber(const Image& background, int count) {
  Text->Text = VelmorUtility::MakeBadgeCountString(count);
  SetLook(background);
}

}  // namespace velmor
