// The part of a battle scene that is not HUD: the cameras, the light, the ground and the places where the map, the
// bodies and their overlays go. Every battle scene includes the template "Templates/BattleField".
#pragma once

#include "battle_ui/camera/camera_controller.h"
#include "battle_ui/visuals/overlays/game_scene_rule.h"

namespace velmor {

class BattleField : public Component {
 public:
  VELMOR_COMPONENT(BattleField, Component, CameraController, GameSceneRule, MapObjects, Units, Overlays, AreaIndicator)

  Ref<velmor::CameraController> CameraController;
  Ref<velmor::GameSceneRule> GameSceneRule;
  // The parent of the map's scenery.
  Ref<Node> MapObjects;
  Ref<Node> Units;
  // The world canvas of status bars and floating texts.
  Ref<Node> Overlays;
  // What each out-of-bounds indicator is copied from.
  Ref<Node> AreaIndicator;
};

}  // namespace velmor
