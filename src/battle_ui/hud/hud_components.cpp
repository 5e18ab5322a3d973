/*
 * Enters the component classes of the battle screen in the registry, so that templates can name
 * them. Some headers here belong to classes that are not registered: Image and Label, for
 * instance, are only forward-declared beside the accessors that hold references to them.
 */
#include "battle_ui/hud/hud_components.h"

#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/cards/game_scene_champion.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "battle_ui/hud/cards/indicator_description.h"
#include "battle_ui/hud/cards/mana_bar.h"
#include "battle_ui/hud/cards/next_battle_spell_card_slot.h"
#include "battle_ui/hud/dev_game_scene_option.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/hud/notices/battle_feed.h"
#include "battle_ui/hud/notices/event_notice.h"
#include "battle_ui/hud/notices/field_notices.h"
#include "battle_ui/hud/notices/game_scene_notice.h"
#include "battle_ui/hud/notices/hit_notice.h"
#include "battle_ui/hud/top/game_scene_emotion.h"
#include "battle_ui/hud/top/game_scene_top_bar.h"
#include "battle_ui/input/input_tracker.h"
#include "battle_ui/visuals/overlays/hp_slider.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "ui/widgets/buttons/custom_button.h"
#include "ui/widgets/timing/call_back_timer.h"

namespace velmor {

// A new component of the HUD has to be added to one of these lists, with its header above.
// DevGameSceneOption needs its entry too, though it is no part of GameSceneAccessor:
// NormalGameUiHandler makes it from a template of its own.
void RegisterHudComponents(ComponentRegistry& registry) {
  registry.Add<GameSceneAccessor, DevGameSceneOption, GameSceneTopBar, TopBarSide, GameSceneEmotion, InputTracker>();
  registry.Add<GameSceneChampion, BattleChampionSlot, IndicatorDescription>();
  registry.Add<GameSceneSpell, BattleSpellCardSlot, NextBattleSpellCardSlot, ManaBar>();
  registry.Add<GameSceneNotice, EventNotice, HitNotice, PassiveSkillNotice, SpellNotice, BattleFeed, BattleNotice>();
}

}  // namespace velmor
