/*
 * Opens and closes the dialogs a battle asks for, and keeps a handle to each so that later calls
 * can reach it. The start banner takes over from the loading dialog. One disconnection dialog
 * serves all absent players: the first absence opens it, and further ones are passed to it while
 * it is visible.
 */
#include "battle_ui/flow/battle_scene_view.h"

#include "battle/simulation/control/game_controller.h"
#include "battle_ui/flow/dialogs/disconnection_dialog.h"
#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "resources/constants.h"
#include "ui/dialogs/ui_manager.h"

namespace velmor {
namespace {

// At once, so that the same dialog can be opened again in this very frame.
void Close(const UiDialogHandle& handle) {
  if (handle.Visible()) G::UiManager().HideModal(*handle.Dialog());
}

}  // namespace

void BattleSceneView::ShowGameStart() {
  BattleVisuals::ShowGameStart();
  if (BattleLoadingDialog* loading = BattleLoadingDialog::Find()) loading->HideForBattleStart();
  _startDialog = G::UiManager().ShowModal("GameStartDialog");
}

void BattleSceneView::HideGameStartDialog() { Close(_startDialog); }

void BattleSceneView::SetDisconnectionInfo(int uid, int64_t gameEndTimeTicks) {
  const DisconnectionDialog::Argument argument{uid, gameEndTimeTicks};
  if (_disconnectionDialog.Visible()) {
    _disconnectionDialog.Dialog<DisconnectionDialog>()->SetDisconnectionInfo(argument);
  } else {
    // The battle hears of the hiding through this handler, whether the countdown ran out or the
    // last player returned. The battle is looked up only at that moment and may be gone by then.
    _disconnectionDialog =
        G::UiManager().ShowModal("DisconnectionDialog", argument, Constant::Sound::PopupNormal).Hidden(this, [this] {
          if (GameController* battle = Battle()) battle->OnDisconnectionDialogHidden();
        });
  }
}

void BattleSceneView::RemoveDisconnectionInfo(int uid) {
  if (_disconnectionDialog.Visible()) _disconnectionDialog.Dialog<DisconnectionDialog>()->RemoveDisconnectionInfo(uid);
}

void BattleSceneView::CloseDisconnectDialog() { Close(_disconnectionDialog); }

}  // namespace velmor
