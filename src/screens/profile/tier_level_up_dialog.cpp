#include "screens/profile/tier_level_up_dialog.h"

#include "core/text/format.h"
#include "engine/canvas/graphics/label.h"
#include "ui/display/emblems.h"
#include "ui/display/images.h"

namespace velmor {

Task TierLevelUpDialog::ProcessPrepareShow(std::any param) {
  const int tierLevel = ArgumentOf<Argument>(param).TierLevel;
  const std::string name = TierName(tierLevel);
  Name->Text = name;
  // A tier that this client does not know has no emblem either.
  if (name.empty()) {
    ClearSprite(*Icon);
    co_return;
  }
  co_await LoadSpriteAsync(*Icon, ResourceCategoryType::IconTier, Format("Tierlevelup_{0:00}", tierLevel));
}

}  // namespace velmor
