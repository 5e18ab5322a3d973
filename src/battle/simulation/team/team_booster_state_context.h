#pragma once

#include <optional>
#include <vector>

#include "battle/simulation/control/battle_clock.h"
#include "battle/simulation/control/game_control_listener.h"

namespace velmor {

class TeamHandler;
struct BoosterSpec;

// Grants a side its summoner's boosters as the battle moves through its phases, and keeps what they leave behind:
// boosters for units that spawn later, a discounted card that stays in the hand, a spell that waits for the next
// champion, and a periodic heal.
class TeamBoosterStateContext final : public GameControlListener {
 public:
  explicit TeamBoosterStateContext(TeamHandler& team) : _team(team) {}

  // The first card cast after the discount begins. It stays in the hand for `DiscountSpellCountWithoutDraw` more casts.
  BattleSpellCard* DiscountSpellCardWithoutDraw = nullptr;
  int DiscountSpellCountWithoutDraw = 0;
  float DiscountRateWithoutDraw = 0;

  void ApplyBooster(int boosterId, int newPhaseLevel);
  void ApplyBoosterOnSpawn(UnitObject& unit) const;

  bool IsWaitingSelectDecreaseDiscountSpell() const;
  // Counts a cast against the running discount, and tells whether a cost has changed by it.
  bool UseDiscount(BattleSpellCard& card);

  bool IsSpellToNextSpawnChampion() const { return _spellIdForNextSpawnChampion > 0; }
  void CastSpellToChampionIfBoosterIsOn(const UnitObject& champion);

 private:
  struct PeriodicHeal {
    float Rate;
    float IntervalSeconds;
    UnitObjectTypeFlag Kinds;
    ActiveGameTicker Timer;
  };

  void ApplyToHonorBuildings(int boosterId, const BoosterSpec& booster, int phaseLevel);
  void EndDiscount();

  void OnPhaseLevelUpdated(uint8_t newPhaseLevel) override;
  void OnControlTick(int gameControlTick) override;
  void OnBattleFinished() override { _spellIdForNextSpawnChampion = 0; }
  void OnAddExpToAllChampions(int teamId, int addExp) override;
  void OnUpgradeAllChampions(int teamId, int increaseGrade) override;
  void OnSetSpellIdForNextSpawnChampion(int teamId, int spellId) override;
  void OnDecreaseRespawnCoolTimeByRate(int teamId, float decreaseRate, bool byPermanentBooster) override;
  void OnDecreaseRespawnCoolTimeBySeconds(int teamId, float decreaseSeconds) override;
  void OnDiscountSpellWithoutDraw(int teamId, int freeSpellCount, float discountRate) override;
  void OnImmedateChampionSpawnable(int teamId, int increaseMana) override;
  void OnRecoverHpOfAliveUnits(int teamId, float recoverRate, UnitObjectTypeFlag kinds) override;

  TeamHandler& _team;
  // In the order in which they were granted.
  std::vector<int> _boostersOfRespawnUnit;
  int _spellIdForNextSpawnChampion = 0;
  std::optional<PeriodicHeal> _heal;
};

}  // namespace velmor
