/*
 * Adds the component types of the replay scene, the battle log and the shared replays to the given
 * registry, in a single call. The headers of images, labels, buttons and card bars are included
 * because the components' own headers only declare such types in advance for their references; a
 * new component here may need its own added.
 */
#include "battle_ui/replay/replay_components.h"

#include "battle_ui/flow/players/player_plate.h"
#include "battle_ui/hud/cards/game_scene_champion.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/replay/log/battle_log_deck_slot.h"
#include "battle_ui/replay/log/battle_log_dialog.h"
#include "battle_ui/replay/log/battle_log_slot.h"
#include "battle_ui/replay/log/battle_summary.h"
#include "battle_ui/replay/playback/replay_scene.h"
#include "battle_ui/replay/sharing/replay_battle_result_dialog.h"
#include "battle_ui/replay/sharing/shared_replay_balloon.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {

void RegisterReplayComponents(ComponentRegistry& registry) {
  registry.Add<ReplayScene, BattleLogDialog, BattleLogSlot, BattleLogDeckSlot, BattleSummary, SharedReplayBalloon,
               ReplayBattleResultDialog>();
}

}  // namespace velmor
