// The champion bar: one slot for each champion card of a side.
#pragma once

#include <vector>

#include "battle_ui/hud/hud_helpers.h"
#include "engine/scene/component.h"

namespace velmor {

class BattleChampionSlot;
class Label;
class TeamHandler;

struct GameSceneChampionAccessor {
  Ref<Node> Slots;
  Ref<Label> DevChampionMana;
  VELMOR_ACCESSOR(GameSceneChampionAccessor, Slots, DevChampionMana)
};

class GameSceneChampion : public Component {
 public:
  VELMOR_COMPONENT(GameSceneChampion, Component, Accessor)

  GameSceneChampionAccessor Accessor;
  // In the order of the cards, with the empty ones last.
  std::vector<BattleChampionSlot*> ChampionSlots;

  // Replaces the slots of an earlier battle.
  void Init(TeamHandler& team);
  void CleanToRestartReplay();

  void OnShow(float duration) { _slide.In(GetNode(), duration); }
  void OnHide(float duration) { _slide.Out(GetNode(), duration); }
  void ShowSlotGuide();
  void HideSlotGuide();

  void OnUpdateChampionMana();
  void OnUpdateChampionGrade(int originalUnitId, int newGrade);
  void OnSpawnChampion(int tableId);
  void OnImmedateChampionSpawnable();

 private:
  BattleChampionSlot* FindSlot(int unitId) const;

  Ref<TeamHandler> _team;
  Slide _slide{Slide::Axis::Y, 90, -100};
};

}  // namespace velmor
