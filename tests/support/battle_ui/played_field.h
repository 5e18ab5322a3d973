// The battlefield with the HUD and the input controller over it, and no scene around them. The opponent stands still.
#pragma once

#include <optional>

#include "battle_ui/hud/cards/battle_champion_slot.h"
#include "battle_ui/hud/cards/battle_spell_card_slot.h"
#include "battle_ui/hud/game_scene_accessor.h"
#include "battle_ui/hud/normal_game_ui_handler.h"
#include "battle_ui/input/game_play_input_controller.h"
#include "support/battle_ui/shown_field.h"
#include "support/net/offline_player.h"
#include "ui/ui_services.h"

namespace velmor {

namespace starter {

inline constexpr int kFootmen = 120001, kScouts = 120002, kFireball = 120003, kHealingLight = 120004, kOgre = 120005;
inline constexpr int kStarfall = 120102, kChainLightning = 120103, kFlameWall = 120304;
inline constexpr int kBramble = 200101, kWren = 200102, kPyra = 200103, kNyx = 200105, kFootman = 200201;

}  // namespace starter

class PlayedFieldTest : public ShownFieldTest {
 protected:
  PlayedFieldTest();
  ~PlayedFieldTest() override;

  // Bramble, Wren and Pyra, with a deck that is no larger than the hand. Change it before `Play`.
  staged::Options Options;
  PlayerTeamData& MyTeamData();
  void SitOnTheRight();

  // Replaces the battle, and runs until the HUD has slid in.
  void Play();

  TeamHandler& Mine() const { return *Battle->MyTeamHandler; }
  TeamHandler& Theirs() const { return *Battle->EnemyTeamHandler; }
  void SetMana(float bars);
  // Lets the battle run without frames, which is quicker.
  void SkipToSecond(int playTimeSeconds);

  BattleChampionSlot& ChampionSlot(int index) const { return *Ui->ChampionSlots().at(index); }
  BattleSpellCardSlot& SpellSlot(int spellCardId) const;
  // A place on the field as the player sees it: x grows towards the opponent on either side.
  Vec3 Spot(float x, float z) const { return {x * Mine().TeamForward.x, 0, z}; }
  Vec2 OnScreen(Vec3 position) const;
  // A unit that stays where it is put.
  UnitObject& Pose(TeamHandler& team, int unitId, Vec3 position);
  // How many copies of that effect are on the field.
  int CountShown(const std::string& effect) const { return static_cast<int>(Selector(effect).Matches().size()); }

  OfflinePlayer Player{"Tester"};
  UiServices UiLayer;
  Ref<GameSceneAccessor> Hud;
  std::optional<NormalGameUiHandler> Ui;
  std::optional<GestureHandler> Gestures;
  std::optional<GamePlayInputController> Touches;

 private:
  void StopPlaying();
};

}  // namespace velmor
