// The battle screen as the battle and the input controller know it. It hears every event of the battle last, and adds
// the events that only the player's finger causes. Positions in those are on the screen.
#pragma once

#include <vector>

#include "battle/simulation/control/game_control_listener.h"
#include "core/ref.h"

namespace velmor {

class BattleChampionSlot;
class BattleSpellCardSlot;
class Node;
class TeamHandler;

class GameUiHandler : public GameControlListener, public Referable {
 public:
  bool Initialized = false;
  // The local player's side, or the one that a replay is watched from.
  velmor::TeamHandler* TeamHandler = nullptr;
  velmor::TeamHandler* EnemyTeamHandler = nullptr;

  // What the finger can pick up, and where it puts a card back. A screen without cards has none of them.
  virtual Node* CancelArea() const { return nullptr; }
  virtual std::vector<BattleChampionSlot*> ChampionSlots() const { return {}; }
  virtual std::vector<BattleSpellCardSlot*> SpellCardButtons() const { return {}; }
  virtual BattleSpellCardSlot* UltimateSpellCardSlot() const { return nullptr; }

  virtual void OnSpellCardPressed(BattleSpellCardSlot&, Vec2 /*position*/) {}
  virtual void OnSpellCardPressing(BattleSpellCardSlot&, Vec2 /*position*/) {}
  virtual void OnSpellCardPressingInCancelArea(BattleSpellCardSlot&, Vec2 /*position*/) {}
  virtual void OnSpellCardReleased(BattleSpellCardSlot&) {}

  virtual void OnChampionCardPressed(BattleChampionSlot&, Vec2 /*position*/) {}
  virtual void OnChampionCardPressing(BattleChampionSlot&, Vec2 /*position*/) {}
  virtual void OnChampionCardPressingInCancelArea(BattleChampionSlot&, Vec2 /*position*/) {}
  virtual void OnChampionCardReleased(BattleChampionSlot&) {}

  // A champion that a skill has put on the field has no slot.
  virtual void OnActiveSkillPressed(UnitObject& /*actor*/, BattleChampionSlot*, Vec2 /*position*/) {}
  virtual void OnActiveSkillPressing(UnitObject& /*actor*/, Vec2 /*position*/) {}
  virtual void OnActiveSkillPressingInCancelArea(UnitObject& /*actor*/, Vec2 /*position*/) {}
  virtual void OnActiveSkillReleased(UnitObject& /*actor*/, BattleChampionSlot*) {}
};

}  // namespace velmor
