// The root of the template "UiTemplateGameScene/BattleHud", which every scene with a battle includes. A replay leaves
// out what the player would touch, and brings card bars of its own.
#pragma once

#include "engine/scene/component.h"

namespace velmor {

class GameSceneChampion;
class GameSceneEmotion;
class GameSceneNotice;
class GameSceneSpell;
class GameSceneTopBar;
class IndicatorDescription;

class GameSceneAccessor : public Component {
 public:
  VELMOR_COMPONENT(GameSceneAccessor, Component, GameSceneTopBar, GameSceneNotice, SpellNoticeParent, GameSceneChampion,
                   GameSceneSpell, GameSceneEmotion, IndicatorDescription, InputArea, CancelArea)

  Ref<velmor::GameSceneTopBar> GameSceneTopBar;
  Ref<velmor::GameSceneNotice> GameSceneNotice;
  Ref<Node> SpellNoticeParent;

  OptionalRef<velmor::GameSceneChampion> GameSceneChampion;
  OptionalRef<velmor::GameSceneSpell> GameSceneSpell;
  OptionalRef<velmor::GameSceneEmotion> GameSceneEmotion;
  OptionalRef<velmor::IndicatorDescription> IndicatorDescription;
  // Shown while a card or a skill is held. The cancel area is part of it.
  OptionalRef<Node> InputArea;
  OptionalRef<Node> CancelArea;
};

}  // namespace velmor
