#pragma once

#include <optional>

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

  // Running or paused.
  bool IsRespawnCoolTime() const { return _respawnCoolTimer.Active(); }
  // In seconds, never below 0, and 0 before the first death.
  float RemainRespawnCoolTime() const { return _respawnCoolTimer.RemainTime(); }
  float RespawnCoolTimeProgress() const { return _respawnCoolTimer.Progress(); }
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
  // The champion can come back at once.
  void StopRespawnCoolTimer() { _respawnCoolTimer.Stop(); }
  // Both touch only a cool time that is running, so that an idle card stays idle through a pause.
  void Pause();
  void Resume();

 private:
  // On the battle's step clock: like a spell's cool-down, it runs on through a disconnection.
  ActiveTicker _respawnCoolTimer;
  float _decreaseCoolTimeBooster = 0;
};

// A spell card during one battle, with a cost that boosters can change and a cool-down.
class BattleSpellCard {
 public:
  BattleSpellCard(const velmor::SpellCard& row, const TeamHandler& team);

  // The table's, as for a champion card.
  const int Id;
  const velmor::SpellCard& SpellCard;

  // In whole bars, and 0 while the side has free spells.
  int ManaCost() const;
  void SetManaCost(int cost) { _manaCost = cost; }
  // Running or paused.
  bool InSpellCoolDown() const { return _spellCoolTimer && _spellCoolTimer->Active(); }
  // In seconds, never below 0; 0 before the first cool-down.
  float RemainCoolTimeSeconds() const { return _spellCoolTimer ? _spellCoolTimer->RemainTime() : 0; }
  // At most 1; 0 before the first cool-down.
  float RemainCoolTimeProgress() const { return _spellCoolTimer ? _spellCoolTimer->Progress() : 0; }
  // A cool-down that is running starts again from the full time.
  void StartCoolDown(float seconds);
  void StopCoolDown();
  // Both touch only a cool-down that is running.
  void Pause();
  void Resume();
  bool IsSingleTargeting() const;
  bool CanExecuteSkill(float totalMana) const;
  // A card can be played a little before its mana is there; it is then cast as soon as it is.
  bool IsManaNotEnoughToReserve() const;
  bool CanReserve() const { return !IsManaNotEnoughToReserve() && !InSpellCoolDown(); }

 private:
  float CostInPoints() const;

  const TeamHandler& _team;
  int _manaCost;
  // Made by the first cool-down, on the battle's step clock. A battle's frame is its step, and both follow the time
  // scale, so this is the scaled frame clock of a battle too.
  std::optional<ActiveTicker> _spellCoolTimer;
};

}  // namespace velmor
