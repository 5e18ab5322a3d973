/*
 * Decides when the bot switches between fighting and resting. Each state weighs the powers and
 * mana that it is handed and returns either its successor or null to stay. Both first ask whether
 * the summoner or a guard tower has a target, which keeps a fighter fighting and can wake a
 * resting bot.
 */
#include "battle/ai/ai_states.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "data/rows/ai.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

bool IsBaseEngaged(const TeamHandler& team) {
  return team.Summoner->CurrentTarget ||
         std::ranges::any_of(team.GuardTowers, [](const UnitObject* tower) { return tower->CurrentTarget; });
}

}  // namespace

std::unique_ptr<AiState> FightingState::GetNextState(const TeamHandler& aiTeam, int combatPower, int enemyCombatPower,
                                                     int totalMana, int totalChampionMana) const {
  const GameRule& rule = GameRule::Data();
  if (IsBaseEngaged(aiTeam)) return nullptr;
  const auto rest = [&] { return std::make_unique<RestState>(AiData); };
  // Enough on its own, whatever the mana: with a limit of 300, powers of 400 against 750 mean
  // rest.
  if (static_cast<float>(enemyCombatPower - combatPower) > rule.AiCombatPowerValueFromFightingToRest) return rest();
  const auto exceeds = [](int mana, float bars, int barSize) {
    return static_cast<float>(mana) > bars * static_cast<float>(barSize);
  };
  // Any one of the three suffices. The rules give mana in bars: 2.5 bars of 100 need more than
  // 250.
  const bool canGoOn = combatPower >= AiData.FightingPower ||
                       exceeds(totalMana, rule.AiManaValueFromFightingToRest, rule.ManaUnitMax) ||
                       exceeds(totalChampionMana, rule.AiChampionManaValueFromFightingToRest, rule.ChampionManaUnitMax);
  return canGoOn ? nullptr : rest();
}

std::unique_ptr<AiState> RestState::GetNextState(const TeamHandler& aiTeam, int, int enemyCombatPower, int totalMana,
                                                 int) const {
  const bool isThreatened = IsBaseEngaged(aiTeam) && static_cast<float>(enemyCombatPower) >=
                                                         GameRule::Data().AiCombatPowerValueFromRestToFighting;
  const bool isFull = totalMana >= aiTeam.Battle().Context.MaxSpellMana;
  return isThreatened || isFull ? std::make_unique<FightingState>(AiData) : nullptr;
}

}  // namespace velmor
