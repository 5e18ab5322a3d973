/*
 * Sets up and moves the replay's panels, and picks the card bars of a side by team id. InitCardUis
 * places the bottom panel and then fills both sides' bars; Show and Hide run the base HUD's step
 * first and then slide the bottom and control panels together.
 */
#include "battle_ui/replay/playback/replay_normal_game_ui_handler.h"

#include "battle/simulation/team/team_handler.h"
#include "battle_ui/hud/cards/game_scene_champion.h"
#include "battle_ui/hud/cards/game_scene_spell.h"
#include "resources/constants.h"

namespace velmor {

using Constant::Time::DurationOfShowUi;

// The slots take their resting places from where the panel is now.
void ReplayNormalGameUiHandler::InitCardUis(const Argument&) {
  // A slide of no length, completed at once, puts the panel in its shown position before the Init
  // calls below read it.
  _bottomSlide.In(*_accessor.ReplaySceneBottomUis, 0).Complete();
  // The type is qualified because the member TeamHandler hides its name here.
  for (velmor::TeamHandler* team : {TeamHandler, EnemyTeamHandler}) {
    SpellBarOf(team->Id)->Init(*team);
    ChampionBarOf(team->Id)->Init(*team);
  }
}

GameSceneSpell* ReplayNormalGameUiHandler::SpellBarOf(int teamId) const {
  return (teamId == TeamHandler->Id ? _accessor.AllyGameSceneSpell : _accessor.EnemyGameSceneSpell).Get();
}

GameSceneChampion* ReplayNormalGameUiHandler::ChampionBarOf(int teamId) const {
  return (teamId == TeamHandler->Id ? _accessor.AllyGameSceneChampion : _accessor.EnemyGameSceneChampion).Get();
}

void ReplayNormalGameUiHandler::Show() {
  NormalGameUiHandler::Show();
  _bottomSlide.In(*_accessor.ReplaySceneBottomUis, DurationOfShowUi);
  _controlSlide.In(*_accessor.ReplaySceneControlUis, DurationOfShowUi);
}

void ReplayNormalGameUiHandler::Hide(bool showAnimation) {
  NormalGameUiHandler::Hide(showAnimation);
  const float duration = showAnimation ? DurationOfShowUi : 0;
  _bottomSlide.Out(*_accessor.ReplaySceneBottomUis, duration);
  _controlSlide.Out(*_accessor.ReplaySceneControlUis, duration);
}

}  // namespace velmor
