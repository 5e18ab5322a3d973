#pragma once

#include <span>

#include "battle/simulation/units/unit_types.h"
#include "data/rows/ai_trigger.h"
#include "protocol/room/battle_records.h"

namespace velmor {

class Random;
class TeamHandler;
struct Ai;

// The bot's picture of the battle, drawn afresh at each of its updates. A power is the sum of some units'
// `CombatPower`; those of the lines have a little noise added, and the enemy's are only the bot's estimate.
struct AiArgument {
  TeamHandler& AiTeamHandler;
  const Ai& AiTable;
  Random& Dice;

  UnitList AiTeamUnits;
  UnitList OtherTeamUnits;
  int AiTopLinePower = 0;
  int AiBottomLinePower = 0;
  int OtherTopLinePower = 0;
  int OtherBottomLinePower = 0;
  // Of the units in the bot's own half, with no noise and no estimate.
  int AiFrontYardPower = 0;
  int OtherFrontYardPower = 0;
  int OtherForcusedLineFrontYardPower = 0;
  // The line on which more is going on, and the other.
  BattleLine AiForcusedLine = BattleLine::None;
  BattleLine AiOtherLine = BattleLine::None;
  int AiFocusedLinePower = 0;
  int AiOtherLinePower = 0;
  int OtherTeamFocusedLinePower = 0;
  int OtherTeamOtherLinePower = 0;

  bool IsClimaxState = false;
  // The enemy is in the bot's half in force, on the focused line.
  bool IsDefenceState = false;
  // Its towers or its summoner are shooting.
  bool IsHonorBuildingAttackable = false;
  bool IsOpeningState = false;
  // Too little is on the focused line to be worth supporting.
  bool IsNotSupportState = false;

  int AiTeamPower() const { return AiFocusedLinePower + AiOtherLinePower; }
  int OtherTeamPower() const { return OtherTeamFocusedLinePower + OtherTeamOtherLinePower; }
  bool IsDefendingBase() const { return IsDefenceState && IsHonorBuildingAttackable; }

  void Assess();
};

// Between the first and the last of `bounds`, which is how a row gives a delay in seconds; 0 without any.
float DrawAiDelay(Random& dice, std::span<const float> bounds);

}  // namespace velmor
