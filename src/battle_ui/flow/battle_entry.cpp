/*
 * Opens the loading dialog and has it load the replay scene for a replay, or else the scene that
 * belongs to the game mode.
 */
#include "battle_ui/flow/battle_entry.h"

#include "battle_ui/flow/loading/battle_loading_dialog.h"
#include "data/rules/game_mode.h"
#include "net/session/session.h"

namespace velmor {

void EnterBattle() {
  const GameContext& context = G::GameContext();
  const std::string scene(context.IsReplay ? "ReplayScene" : GetGameSceneName(context.GameMode));
  BattleLoadingDialog::Open([scene](BattleLoadingDialog& dialog) { dialog.LoadSceneAfterAnimationComplete(scene); });
}

}  // namespace velmor
