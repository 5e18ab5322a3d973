// The HUD of a replay: both sides' cards along the bottom, and between them the buttons that control the playback.
#pragma once

#include "battle_ui/hud/hud_helpers.h"
#include "battle_ui/hud/normal_game_ui_handler.h"
#include "engine/scene/component.h"

namespace velmor {

// The parts of the scene that the replay's HUD works with. Ally means the side of TeamHandler, the
// one being watched, and Enemy the side of EnemyTeamHandler.
struct ReplaySceneAccessor {
  Ref<GameSceneChampion> AllyGameSceneChampion, EnemyGameSceneChampion;
  Ref<GameSceneSpell> AllyGameSceneSpell, EnemyGameSceneSpell;
  Ref<Node> ReplaySceneBottomUis, ReplaySceneControlUis;
  VELMOR_ACCESSOR(ReplaySceneAccessor, AllyGameSceneChampion, EnemyGameSceneChampion, AllyGameSceneSpell,
                  EnemyGameSceneSpell, ReplaySceneBottomUis, ReplaySceneControlUis)
};

class ReplayNormalGameUiHandler final : public NormalGameUiHandler {
 public:
  // Takes a copy of the references, so ReplayScene's accessor has to be filled before the handler
  // is created.
  explicit ReplayNormalGameUiHandler(ReplaySceneAccessor accessor) : _accessor(accessor) {}

  void Show() override;
  void Hide(bool showAnimation) override;
  void ResetSurrenderButton() override {}

 private:
  void InitCardUis(const Argument& argument) override;
  // Both lookups give the ally's bar for the id of TeamHandler and the enemy's for any other id.
  GameSceneSpell* SpellBarOf(int teamId) const override;
  GameSceneChampion* ChampionBarOf(int teamId) const override;

  ReplaySceneAccessor _accessor;
  // Kept as members so that Show and Hide drive the same slide in opposite directions.
  Slide _bottomSlide{Slide::Axis::Y, 0, -150};
  Slide _controlSlide{Slide::Axis::Y, 100, -100};
};

}  // namespace velmor
