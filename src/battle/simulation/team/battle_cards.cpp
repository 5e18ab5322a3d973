/*
 * Keeps the state of champion and spell cards during a battle and answers whether they can be
 * played. A champion card combines the state of its unit with a respawn timer, which starts at the
 * champion's death and can be shortened by boosters. A spell card combines its cost, the side's
 * mana and free spells, and a timer that exists only after the first cool-down.
 */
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
      _respawnCoolTimer(champion.Battle().Clock.Steps) {}

bool BattleChampionCard::IsChampionInBattle() const {
  return Champion.IsChampionPreparingBattle || !Champion.IsDespawned();
}

// A champion that is dead but not yet despawned is no longer alive, though `IsChampionInBattle`
// still holds for it.
bool BattleChampionCard::IsChampionAlive() const {
  return Champion.IsChampionPreparingBattle || !Champion.IsDeadOrDespawned();
}

bool BattleChampionCard::HasEnoughCost(int useableChampionMana) {
  return useableChampionMana >= GameRule::Data().ChampionManaUnitMax;
}

bool BattleChampionCard::CheckUseable(float timeAfter) const {
  if (IsChampionInBattle()) return false;
  // With 8 seconds of cool time and 3 until the mana is full, a `timeAfter` of 4 gives true, since
  // the smaller wait decides.
  return std::min(RemainRespawnCoolTime(), Champion.Team().Mana.GetRemainTimeUntilChampionManaFill()) <= timeAfter;
}

void BattleChampionCard::OnChampionDead() {
  OnChampionDeadByDespawnSkill(GameRule::Data().ChampionRespawnCoolTimeSecondsEachGrade.at(Champion.Grade));
}

void BattleChampionCard::OnChampionDeadByDespawnSkill(float respawnCoolTimeSeconds) {
  // With a permanent rate of 0.2, a cool time of 10 seconds starts as 8.
  _respawnCoolTimer.Start(respawnCoolTimeSeconds * (1 - _decreaseCoolTimeBooster));
}

void BattleChampionCard::DecreaseRespawnCoolTimeByRate(float decreaseRate, bool byPermanentBooster) {
  // Stored even when no cool time is running. A rate of 0.3 after one of 0.2 leaves 0.3, not 0.5.
  if (byPermanentBooster) _decreaseCoolTimeBooster = decreaseRate;
  DecreaseRespawnCoolTimeBySeconds(decreaseRate * RemainRespawnCoolTime());
}

void BattleChampionCard::DecreaseRespawnCoolTimeBySeconds(float decreaseSeconds) {
  if (IsRespawnCoolTime()) _respawnCoolTimer.Skip(StepClock::ToTicks(decreaseSeconds));
}

void BattleChampionCard::Pause() {
  if (IsRespawnCoolTime()) _respawnCoolTimer.Pause();
}

void BattleChampionCard::Resume() { _respawnCoolTimer.Resume(); }

BattleSpellCard::BattleSpellCard(const velmor::SpellCard& row, const TeamHandler& team)
    : Id(row.Id), SpellCard(row), _team(team), _manaCost(row.ManaCost) {}

void BattleSpellCard::StartCoolDown(float seconds) {
  if (!_spellCoolTimer) _spellCoolTimer.emplace(_team.Battle().Clock.Steps);
  _spellCoolTimer->Start(seconds);
}

void BattleSpellCard::StopCoolDown() {
  if (_spellCoolTimer) _spellCoolTimer->Stop();
}

void BattleSpellCard::Pause() {
  if (InSpellCoolDown()) _spellCoolTimer->Pause();
}

void BattleSpellCard::Resume() {
  if (_spellCoolTimer) _spellCoolTimer->Resume();
}

// Free spells win over a cost set by `SetManaCost`, which applies again once they are used up.
int BattleSpellCard::ManaCost() const { return _team.FreeSpellCount() > 0 ? 0 : _manaCost; }

bool BattleSpellCard::IsSingleTargeting() const { return velmor::IsSingleTargeting(SpellCard); }

bool BattleSpellCard::CanExecuteSkill(float totalMana) const {
  return totalMana >= CostInPoints() && !InSpellCoolDown();
}

bool BattleSpellCard::IsManaNotEnoughToReserve() const {
  const float coming = _team.Mana.GetEstimatedRegenManaAmount(GameRule::Data().AllowedReservationTimeSeconds);
  // At 100 points to a bar, a card of 3 bars costs 300. Holding 250 with 40 to come is too little,
  // while 50 to come is just enough.
  return coming + static_cast<float>(_team.Mana.TotalMana) < CostInPoints();
}

float BattleSpellCard::CostInPoints() const { return static_cast<float>(ManaCost() * GameRule::Data().ManaUnitMax); }

}  // namespace velmor
