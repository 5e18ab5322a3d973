// The banner that announces a battle as the camera arrives. It takes no touches, so play begins underneath it.
#pragma once

#include "ui/dialogs/ui_dialog.h"

namespace velmor {

class Animation;

struct GameStartDialogAccessor {
  Ref<Node> BattleStart, Effect;
  VELMOR_ACCESSOR(GameStartDialogAccessor, BattleStart, Effect)
};

class GameStartDialog : public UiDialog {
 public:
  VELMOR_COMPONENT(GameStartDialog, UiDialog, Accessor, GameStartDialogAnimation)

  GameStartDialogAccessor Accessor;
  Ref<Animation> GameStartDialogAnimation;

 private:
  void InitDialog() override { DisallowEscapeButton(); }
  void OnShow(const std::any& param) override;
  void OnHide() override;

  Task ProcessBanner();
};

}  // namespace velmor
