/*
 * Makes the component types of the battle's scene and its dialogs known to a registry, in a single
 * call that keeps no state of its own.
 */
#include "battle_ui/flow/flow_components.h"

#include "battle_ui/flow/dialogs/disconnection_dialog.h"
#include "battle_ui/flow/dialogs/game_start_dialog.h"
#include "battle_ui/flow/game_matching_dialog.h"
#include "battle_ui/flow/game_scene.h"
#include "battle_ui/flow/loading/game_loading_dialog.h"
#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/flow/result/detail_deck_dialog.h"
#include "battle_ui/flow/result/game_result_dialog.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/visuals/overlays/hp_slider.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "ui/cards/deck_place_slots.h"
#include "ui/cards/leveled_card_slots.h"
#include "ui/navigation/tab_controller.h"

namespace velmor {

void RegisterBattleFlowComponents(ComponentRegistry& registry) {
  // The types are template arguments, so the header that defines each has to be included above.
  // Parts such as the sides and the reward are components in their own right and are listed beside
  // the dialogs.
  registry.Add<GameScene, PlayerPlate, GameMatchingDialog, GameLoadingDialog, GameLoadingSide, GameStartDialog,
               DisconnectionDialog, GameResultDialog, GameResultSide, GameResultReward, DetailDeckDialog,
               DetailDeckDialog_Detail>();
}

}  // namespace velmor
