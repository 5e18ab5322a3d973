/*
 * Clones a slot per country on the first showing and holds the dialog back until the flags are
 * loaded.
 */
#include "screens/options/select_locale_dialog.h"

#include "engine/canvas/graphics/label.h"
#include "ui/display/emblems.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

Task SelectLocaleDialog::ProcessPrepareShow(std::any) {
  // Comes before the early return, so that each showing starts from the same scroll position.
  LocaleSlots->SetAnchoredPosition({0, 0});
  if (std::exchange(_initialized, true)) co_return;
  AsyncGroupHandle flags;
  for (const LocaleCode code : EnumValues<LocaleCode>()) {
    if (code == LocaleCode::None) continue;
    Node& slot = LocaleSlotTemplate->Clone(LocaleSlots.Get());
    slot.Name = CountryName(code);
    slot.SetActive(true);
    flags.Add(LoadFlagAsync(slot.At("Flag").Require<Image>(), code));
    slot.At("Text").Require<Label>().Text = slot.Name;
    slot.Require<CustomButton>().BindOnClick(this, &SelectLocaleDialog::OnLocaleButtonClicked, code);
  }
  // The loads were started together in the loop, so this waits for them as one group.
  co_await flags;
}

}  // namespace velmor
