/*
 * Adds the battle's visual component types to the registry it is given, grouped into field and
 * camera, bodies, status bars, texts and effects.
 */
#include "battle_ui/visuals/visual_components.h"

#include "battle_ui/camera/dev_camera_control_uis.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/effects/effect_parts.h"
#include "battle_ui/visuals/field/battle_field.h"
#include "battle_ui/visuals/overlays/billboard_text.h"
#include "battle_ui/visuals/overlays/floating_text.h"
#include "battle_ui/visuals/overlays/mini_status_ui.h"
#include "battle_ui/visuals/overlays/mini_text.h"
#include "engine/scene/component_registry.h"

namespace velmor {

// A new component class of these visuals has to be added to one of these lists, or this registry
// won't know it.
void RegisterBattleVisualComponents(ComponentRegistry& registry) {
  registry.Add<BattleField, CameraController, CameraPreset, DevCameraControlUis>();
  registry.Add<UnitBody, UnitModel>();
  registry.Add<HpSlider, MiniStatusUiBase, MiniStatusUiMinion, MiniStatusUiChampion>();
  registry.Add<GameSceneRule, FloatFontSetting, FloatingText, MiniText, BillboardText>();
  registry.Add<ScalableParticleSystem, RandomRotation, UVAnimation, AttackObjectFollower>();
}

}  // namespace velmor
