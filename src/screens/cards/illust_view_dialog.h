// A summoner or champion at full size.
#pragma once

#include "ui/dialogs/ui_dialog.h"
#include "ui/display/images.h"

namespace velmor {

// Loads the picture named in the argument into Illust while the dialog is being prepared, and
// finishes the preparation only when that load is done.
class IllustViewDialog : public UiDialog {
 public:
  struct Argument {
    std::string IllustName;
  };

  VELMOR_COMPONENT(IllustViewDialog, UiDialog, Illust)

  Ref<Image> Illust;

 private:
  Task ProcessPrepareShow(std::any param) override {
    co_await LoadSpriteAsync(*Illust, ResourceCategoryType::IllustUnitFull, ArgumentOf<Argument>(param).IllustName);
  }
};

}  // namespace velmor
