/*
 * Adds the tutorial's scene, loading dialog, guide and tip components to the registry it is given.
 * The base TutorialGuideTipDialog is left out, and only the three dialogs derived from it are
 * registered.
 */
#include "tutorial/tutorial_components.h"

#include "battle_ui/hud/game_scene_accessor.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component_registry.h"
#include "tutorial/battle/tutorial_game_loading_dialog.h"
#include "tutorial/battle/tutorial_scene.h"
#include "tutorial/guides/guide_narration.h"
#include "tutorial/guides/guide_texts.h"
#include "tutorial/tips/tip_dialogs.h"
#include "ui/cards/simple_card_slots.h"

namespace velmor {

void RegisterTutorialComponents(ComponentRegistry& registry) {
  registry.Add<TutorialScene, TutorialGameLoadingDialog, GuideGesture, GuideNarration, GuideTexts>();
  registry.Add<TutorialChampionTipDialog, TutorialSpellTipDialog, TutorialDustTipDialog>();
}

}  // namespace velmor
