// Where the battle notices run on the HUD's canvas, and the marks of a base that they must leave in sight.
#pragma once

#include <string>
#include <vector>

#include "core/math/vector.h"

namespace velmor {

class BattleVisuals;
class GameController;

// With six entries shown: the opponent's down the right edge and, in a replay, the local side's down the left.
Rect NoticeColumn(bool isLocalSide);

struct StructureMark {
  std::string Name;
  // On the screen, as a camera gives it: z is the depth.
  Vec3 OnScreen;
};

// Both edges of every summoner and guard tower at its foot and at its top, and the corners of its bar, as the current
// cameras show them.
std::vector<StructureMark> StructureMarks(const GameController& battle, const BattleVisuals& visuals);

}  // namespace velmor
