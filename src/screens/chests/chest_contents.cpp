/*
 * Fills the labels of a contents list from a chest's table row, with the figures worded to suit
 * the place that shows them.
 */
#include "screens/chests/chest_contents.h"

#include "core/math/numeric.h"
#include "core/text/format.h"
#include "data/rows/chest.h"
#include "engine/canvas/graphics/label.h"

namespace velmor {
namespace {

std::string RangeText(int least, int most, ChestContents::Wording wording) {
  // The shop keeps the range even when both ends are equal: 50 and 50 give "50 ~ 50" there, but
  // "50" elsewhere.
  if (wording == ChestContents::Wording::Shop) return Format("{0} ~ {1}", least, most);
  return least == most ? Format("{0}", least) : Format("{0}~{1}", least, most);
}

// The fraction is only a chance of one more, so it is not promised.
void ShowCertainCount(Node& row, Label& text, float expected) {
  // An expected 2.3 reads "x2", while 0.3 leaves nothing certain and hides the row.
  const int certain = ToInt(expected);
  row.SetActive(certain > 0);
  text.Text = Format("x{0}", certain);
}

}  // namespace

void ChestContents::Show(const Chest& chest, Wording wording) const {
  Gold_GainText->Text = RangeText(chest.MinGold, chest.MaxGold, wording);
  Dust_GainText->Text = RangeText(chest.MinDust, chest.MaxDust, wording);
  TotalCard_CountText->Text = Format(wording == Wording::ToolTip ? "x{0}" : "{0}", chest.TotalCardCount);
  ShowCertainCount(*CharacterCard, *CharacterCard_CountText, chest.SummonerCardCount);
  ShowCertainCount(*ExtraCard, *ExtraCard_CountText, chest.ExtraRewardCount);
}

}  // namespace velmor
