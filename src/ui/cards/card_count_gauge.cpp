/*
 * Fills a bar with count over required and swaps the normal look for the upgrade look once the
 * copies suffice.
 */
#include "ui/cards/card_count_gauge.h"

#include "ui/display/card_texts.h"

namespace velmor {

void CardCountGauge::Show(int count, const CardLevel* nextLevel) {
  const int required = nextLevel ? nextLevel->RequiredCardCount : 0;
  const bool isUpgradable = nextLevel && count >= required;
  Text->Text = VelmorUtility::MakeCardCountString(count, required, !nextLevel);
  // Testing for a full bar first keeps the division from a zero `required`, as at the highest
  // level; 3 of 4 gives 0.75.
  Normal_FillImage->SetValue(count >= required ? 1 : static_cast<float>(count) / static_cast<float>(required));
  Upgrade->SetActive(isUpgradable);
  Normal->SetActive(!isUpgradable);
}

}  // namespace velmor
