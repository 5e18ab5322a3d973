#pragma once

#include "battle/simulation/control/battle_clock.h"

namespace velmor {

class TeamHandler;
class UnitChampion;
struct ChampionCard;
struct SpellCard;

// A champion card during one battle: ready, on the field, waiting to respawn, and ready again. The player's gestures,
// the bot and the screen all ask here whether it can be played.
class BattleChampionCard {
 public:
  BattleChampionCard(const velmor::ChampionCard& row, UnitChampion& champion);

  const int Id;
  const velmor::ChampionCard& ChampionCard;
  UnitChampion& Champion;
  const int Level;
  // Like a spell's cool-down, this runs on through a disconnection.
  ActiveTicker RespawnCoolTimer;

  bool IsRespawnCoolTime() const { return RespawnCoolTimer.Active(); }
  // From the moment its spawn is decided until it has left the field, and until it dies.
  bool IsChampionInBattle() const;
  bool IsChampionAlive() const;
  // Leaves the mana aside: that is `HasEnoughCost`.
  bool IsUseable() const { return !IsRespawnCoolTime() && !IsChampionInBattle(); }
  static bool HasEnoughCost(int useableChampionMana);
  // The bot's guess, which is hopeful: either the cool time or the wait for mana will be over by then.
  bool CheckUseable(float timeAfter) const;

  void OnChampionDead();
  void OnChampionDeadByDespawnSkill(float respawnCoolTimeSeconds);
  // A permanent rate also shortens every later cool time, and replaces an earlier one.
  void DecreaseRespawnCoolTimeByRate(float decreaseRate, bool byPermanentBooster);
  void DecreaseRespawnCoolTimeBySeconds(float decreaseSeconds);

 private:
  float _decreaseCoolTimeBooster = 0;
};

// A spell card during one battle, with a cost that boosters can change and a cool-down.
class BattleSpellCard {
 public:
  BattleSpellCard(int id, const velmor::SpellCard& row, const TeamHandler& team);

  // A running number within the side. The table's id is `SpellCard.Id`.
  const int Id;
  const velmor::SpellCard& SpellCard;
  ActiveTicker CoolTimer;

  // In whole bars, and 0 while the side has free spells.
  int ManaCost() const;
  void SetManaCost(int cost) { _manaCost = cost; }
  bool InSpellCoolDown() const { return CoolTimer.Active(); }
  bool IsSingleTargeting() const;
  bool CanExecuteSkill(float totalMana) const;
  // A card can be played a little before its mana is there; it is then cast as soon as it is.
  bool IsManaNotEnoughToReserve() const;
  bool CanReserve() const { return !IsManaNotEnoughToReserve() && !InSpellCoolDown(); }

 private:
  float CostInPoints() const;

  const TeamHandler& _team;
  int _manaCost;
};

}  // namespace velmor
