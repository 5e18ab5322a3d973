/*
 * Turns booster data into effects on a side. A new phase level looks up the summoner's booster
 * ids, and `ApplyBooster` either acts directly or raises a battle event. Several of those events
 * come back to the handlers here, which ignore other teams' ids. What outlasts the moment is kept
 * as state: respawn boosters are applied at each later spawn, the discount is counted down by
 * casts, the stored spell goes to the next champion, and the heal is driven by the control tick.
 */
#include "battle/simulation/team/team_booster_state_context.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/simulation/units/unit_boosters.h"
#include "data/rows/booster.h"
#include "data/rows/spell_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"

namespace velmor {

using Listener = GameControlListener;

void TeamBoosterStateContext::OnPhaseLevelUpdated(uint8_t newPhaseLevel) {
  const auto& phases = SummonerCard::Table()[_team.SummonerInfo().TableId].PhaseBoosterIds;
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. Level 0 and levels past the
  // end of the list grant nothing.
  if (newPhaseLevel < 1 || newPhaseLevel > phases.size()) return;
  for (int boosterId : phases[newPhaseLevel - 1]) ApplyBooster(boosterId, newPhaseLevel);
}

void TeamBoosterStateContext::ApplyBooster(int boosterId, int newPhaseLevel) {
  if (boosterId == 0) return;
  const BoosterSpec& booster = Booster::Table()[boosterId].BoosterSpec;
  // Recorded once per id, so a booster granted twice is applied once to a unit that spawns later.
  // The switch below still runs for both grants.
  if (booster.ApplyRespawnUnit && std::ranges::count(_boostersOfRespawnUnit, boosterId) == 0) {
    _boostersOfRespawnUnit.push_back(boosterId);
  }

  GameController& battle = _team.Battle();
  const int teamId = _team.Id;
  // The first value is the main one, and a booster without values counts as 0. Categories that
  // deal in whole numbers use `count`.
  const float value = booster.Values.empty() ? 0 : booster.Values.front();
  const int count = ToInt(value);
  switch (booster.Category) {
    using enum BoosterCategory;
    case None:
      return;
    case StatusBooster:
    case ShieldHpRateBooster:
    case ShieldHpAmountBooster:
      // Walks a copy, so a change to the live list while boosters are applied cannot upset the
      // loop.
      for (UnitObject* unit : UnitList(_team.AliveUnitObjs)) ApplyUnitBooster(*unit, boosterId, booster);
      return;
    case FreeSpellBooster:
      AddFreeSpellBooster(*_team.Team, count);
      return battle.Raise(&Listener::OnChangeSpellManaCost, teamId);
    case SpellAbilityBooster:
      _team.Team->IncreaseSpellAbility = value;
      return;
    case ExpBooster:
      return battle.Raise(&Listener::OnAddExpToAllChampions, teamId, count);
    case LvBooster:
      return battle.Raise(&Listener::OnUpgradeAllChampions, teamId, count);
    case SpellToNextSpawnChampionBooster:
      return battle.Raise(&Listener::OnSetSpellIdForNextSpawnChampion, teamId, count);
    case ChampionSpawnCoolTimeBooster:
      return battle.Raise(&Listener::OnDecreaseRespawnCoolTimeByRate, teamId, value, booster.ApplyRespawnUnit);
    case HonorBuildingBooster:
      return ApplyToHonorBuildings(boosterId, booster, newPhaseLevel);
    case DiscountSpellWithoutDrawBooster:
      // Needs two values: the number of further casts, then the discount rate.
      return battle.Raise(&Listener::OnDiscountSpellWithoutDraw, teamId, count, booster.Values.at(1));
    case ImmediateChampionSpawnableBooster:
      return battle.Raise(&Listener::OnImmedateChampionSpawnable, teamId, count);
    case ImmediateChargeSpellManaBooster:
      // The value is in whole bars, while the event takes mana units.
      return battle.Raise(&Listener::OnUpdateMana, teamId, count * GameRule::Data().ManaUnitMax, true, true);
    case RecoverHpAllyUnitsBooster:
      // Replaces a heal that is already running, so two never overlap. The values are the rate and
      // then the interval, and the first heal comes one full interval from now.
      _heal.emplace(value, booster.Values.at(1), booster.TargetFlag, ActiveGameTicker(battle.Clock));
      return _heal->Timer.Start(_heal->IntervalSeconds);
  }
}

void TeamBoosterStateContext::ApplyToHonorBuildings(int boosterId, const BoosterSpec& booster, int phaseLevel) {
  for (UnitObject* unit : UnitList(_team.AliveUnitObjs)) {
    if (!IsHonorBuilding(unit->UnitObjectType)) continue;
    AddStatusBooster(*unit, boosterId, booster);
    // Other honor buildings get the status but have no phase model to switch.
    if (auto* tower = dynamic_cast<UnitGuardTower*>(unit)) tower->ShowPhaseModel(phaseLevel);
  }
}

void TeamBoosterStateContext::ApplyBoosterOnSpawn(UnitObject& unit) const {
  for (int boosterId : _boostersOfRespawnUnit)
    ApplyUnitBooster(unit, boosterId, Booster::Table()[boosterId].BoosterSpec);
}

void TeamBoosterStateContext::OnDiscountSpellWithoutDraw(int teamId, int freeSpellCount, float discountRate) {
  if (teamId != _team.Id) return;
  // Puts the previous card back to its table cost before the new discount starts. Without this it
  // would keep the lowered cost after being forgotten.
  EndDiscount();
  DiscountSpellCountWithoutDraw = freeSpellCount;
  DiscountRateWithoutDraw = discountRate;
}

bool TeamBoosterStateContext::IsWaitingSelectDecreaseDiscountSpell() const {
  return DiscountSpellCountWithoutDraw > 0 && !DiscountSpellCardWithoutDraw;
}

// With a count of 2, a rate of 0.5 and a 3-mana card, the first cast selects the card and lowers
// its cost to 1, leaving the count at 2. Its second cast brings the count to 1 and changes no
// cost. The third brings it to 0, restores the cost to 3 and returns true.
bool TeamBoosterStateContext::UseDiscount(BattleSpellCard& card) {
  if (IsWaitingSelectDecreaseDiscountSpell()) {
    DiscountSpellCardWithoutDraw = &card;
    card.SetManaCost(FloorToInt(static_cast<float>(card.ManaCost()) * (1 - DiscountRateWithoutDraw)));
    return true;
  }
  // The card is compared first, so casting another card does not lower the count.
  if (&card != DiscountSpellCardWithoutDraw || --DiscountSpellCountWithoutDraw > 0) return false;
  EndDiscount();
  return true;
}

void TeamBoosterStateContext::EndDiscount() {
  if (BattleSpellCard* card = std::exchange(DiscountSpellCardWithoutDraw, nullptr))
    card->SetManaCost(card->SpellCard.ManaCost);
}

void TeamBoosterStateContext::OnSetSpellIdForNextSpawnChampion(int teamId, int spellId) {
  if (teamId == _team.Id) _spellIdForNextSpawnChampion = spellId;
}

void TeamBoosterStateContext::CastSpellToChampionIfBoosterIsOn(const UnitObject& champion) {
  // Cleared on every client before the master check, so that clients agree that the spell has been
  // used. Only the master sends the command.
  const int spellId = std::exchange(_spellIdForNextSpawnChampion, 0);
  GameController& battle = _team.Battle();
  if (spellId < 1 || !battle.Context.IsMaster()) return;
  battle.Commands.CastSpellForBooster(_team.Id, spellId, champion.Id, battle.Clock.GameControlTick);
}

void TeamBoosterStateContext::OnAddExpToAllChampions(int teamId, int addExp) {
  if (teamId != _team.Id) return;
  // Dead and unspawned champions gain experience too; the flag tells `AddExp` whether the champion
  // is on the field.
  for (BattleChampionCard& card : _team.BattleChampionCards)
    card.Champion.AddExp(addExp, !card.Champion.IsDeadOrDespawned());
}

void TeamBoosterStateContext::OnUpgradeAllChampions(int teamId, int increaseGrade) {
  if (teamId != _team.Id) return;
  for (BattleChampionCard& card : _team.BattleChampionCards) {
    for (int i = 0; i < increaseGrade; ++i) card.Champion.SkipGrade();
  }
}

void TeamBoosterStateContext::OnDecreaseRespawnCoolTimeByRate(int teamId, float decreaseRate, bool byPermanentBooster) {
  if (teamId != _team.Id) return;
  for (BattleChampionCard& card : _team.BattleChampionCards)
    card.DecreaseRespawnCoolTimeByRate(decreaseRate, byPermanentBooster);
}

void TeamBoosterStateContext::OnDecreaseRespawnCoolTimeBySeconds(int teamId, float decreaseSeconds) {
  if (teamId != _team.Id) return;
  for (BattleChampionCard& card : _team.BattleChampionCards) card.DecreaseRespawnCoolTimeBySeconds(decreaseSeconds);
}

void TeamBoosterStateContext::OnImmedateChampionSpawnable(int teamId, int increaseMana) {
  if (teamId != _team.Id) return;
  // Both obstacles to a spawn are dealt with: the mana is added, converted from bars to units, and
  // the respawn timers are stopped.
  _team.Battle().Raise(&Listener::OnUpdateChampionMana, teamId, increaseMana * GameRule::Data().ChampionManaUnitMax);
  for (BattleChampionCard& card : _team.BattleChampionCards) card.StopRespawnCoolTimer();
}

void TeamBoosterStateContext::OnControlTick(int) {
  // The timer is checked on the control tick, so a heal that falls due outside battle waits until
  // the side is in battle.
  if (!_team.InBattle || !_heal || _heal->Timer.Active()) return;
  _team.Battle().Raise(&Listener::OnRecoverHpOfAliveUnits, _team.Id, _heal->Rate, _heal->Kinds);
  _heal->Timer.Start(_heal->IntervalSeconds);
}

void TeamBoosterStateContext::OnRecoverHpOfAliveUnits(int teamId, float recoverRate, UnitObjectTypeFlag kinds) {
  if (teamId != _team.Id) return;
  for (UnitObject* unit : UnitList(_team.AliveUnitObjs)) {
    const float maxHp = unit->GetStatusValue(StatusType::MaxHp);
    // Units at full health are passed over, as are kinds that the booster does not target.
    if (!IsBelongTo(unit->UnitObjectType, kinds) || maxHp <= static_cast<float>(unit->Hp)) continue;
    // The amount is a share of maximum health, not of what is missing: 2000 at a rate of 0.05
    // gives 100.
    unit->Health.UpdateHp(ToInt(maxHp * recoverRate), _team.Summoner->Id, kNoId, HpTextUpdateType::Heal);
  }
}

}  // namespace velmor
