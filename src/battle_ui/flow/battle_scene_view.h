// The picture of a battle together with the dialogs that the battle itself opens and closes.
#pragma once

#include "battle_ui/visuals/battle_visuals.h"
#include "ui/dialogs/ui_dialog_handle.h"

namespace velmor {

class BattleSceneView final : public BattleVisuals {
 public:
  using BattleVisuals::BattleVisuals;

  void ShowGameStart() override;
  void HideGameStartDialog() override;

  void SetDisconnectionInfo(int uid, int64_t gameEndTimeTicks) override;
  void RemoveDisconnectionInfo(int uid) override;
  void CloseDisconnectDialog() override;

 private:
  UiDialogHandle _startDialog;
  UiDialogHandle _disconnectionDialog;
};

}  // namespace velmor
