#pragma once

#include <vector>

#include "data/tables/table_row.h"

namespace velmor {

// The temperament of one computer opponent: how quickly, how precisely and by which scripts it plays. Times are battle
// seconds.
struct Ai : TableRow<Ai> {
  VELMOR_RECORD(Ai);

  int Id = 0;
  std::vector<int> AiTriggerIds;
  float CheckCastSpellTime = 0;        // How far ahead it looks when weighing a spell.
  std::vector<float> AiStartDelay;     // The first and the last bound a random delay.
  float CarelessFactor = 0;            // Each guard tower it takes slows its updates by this share.
  float AiStateContextUpdateTick = 0;  // Seconds between updates.
  std::vector<float> AiActionDelay;
  int RandomAiValueForBattleLine = 0;
  float RatioForOtherSideSpawn = 0;
  int RandomAiValueForSpell = 0;
  float ShakeCastPosition = 0;
  int FightingPower = 0;
  int ClimaxPower = 0;
  float EstimationValue = 0;
};

}  // namespace velmor
