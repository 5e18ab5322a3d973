#include "battle/simulation/team/battle_cards.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/skills/spell_cards.h"
#include "data/rows/champion_card.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule.h"

namespace velmor {

BattleChampionCard::BattleChampionCard(const velmor::ChampionCard& row, UnitChampion& champion)
    : Id(row.Id),
      ChampionCard(row),
      Champion(champion),
      Level(champion.CardLevel),
      RespawnCoolTimer(champion.Battle().Clock.Steps) {}

bool BattleChampionCard::IsChampionInBattle() const {
  return Champion.IsChampionPreparingBattle || !Champion.IsDespawned();
}

bool BattleChampionCard::IsChampionAlive() const {
  return Champion.IsChampionPreparingBattle || !Champion.IsDeadOrDespawned();
}

bool BattleChampionCard::HasEnoughCost(int useableChampionMana) {
  return useableChampionMana >= GameRule::Data().ChampionManaUnitMax;
}

bool BattleChampionCard::CheckUseable(float timeAfter) const {
  if (IsChampionInBattle()) return false;
  return std::min(RespawnCoolTimer.RemainTime(), Champion.Team().Mana.GetRemainTimeUntilChampionManaFill()) <=
         timeAfter;
}

void BattleChampionCard::OnChampionDead() {
  OnChampionDeadByDespawnSkill(GameRule::Data().ChampionRespawnCoolTimeSecondsEachGrade.at(Champion.Grade));
}

void BattleChampionCard::OnChampionDeadByDespawnSkill(float respawnCoolTimeSeconds) {
  RespawnCoolTimer.Start(respawnCoolTimeSeconds * (1 - _decreaseCoolTimeBooster));
}

void BattleChampionCard::DecreaseRespawnCoolTimeByRate(float decreaseRate, bool byPermanentBooster) {
  if (byPermanentBooster) _decreaseCoolTimeBooster = decreaseRate;
  DecreaseRespawnCoolTimeBySeconds(decreaseRate * RespawnCoolTimer.RemainTime());
}

void BattleChampionCard::DecreaseRespawnCoolTimeBySeconds(float decreaseSeconds) {
  if (IsRespawnCoolTime()) RespawnCoolTimer.Skip(StepClock::ToTicks(decreaseSeconds));
}

BattleSpellCard::BattleSpellCard(int id, const velmor::SpellCard& row, const TeamHandler& team)
    : Id(id), SpellCard(row), CoolTimer(team.Battle().Clock.Steps), _team(team), _manaCost(row.ManaCost) {}

int BattleSpellCard::ManaCost() const { return _team.FreeSpellCount() > 0 ? 0 : _manaCost; }

bool BattleSpellCard::IsSingleTargeting() const { return velmor::IsSingleTargeting(SpellCard); }

bool BattleSpellCard::CanExecuteSkill(float totalMana) const {
  return totalMana >= CostInPoints() && !InSpellCoolDown();
}

bool BattleSpellCard::IsManaNotEnoughToReserve() const {
  const float coming = _team.Mana.GetEstimatedRegenManaAmount(GameRule::Data().AllowedReservationTimeSeconds);
  return coming + static_cast<float>(_team.Mana.TotalMana) < CostInPoints();
}

float BattleSpellCard::CostInPoints() const { return static_cast<float>(ManaCost() * GameRule::Data().ManaUnitMax); }

}  // namespace velmor
