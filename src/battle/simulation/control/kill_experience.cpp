/*
 * Splits the experience of one dead unit evenly among the champions entitled to it. The receivers
 * are gathered first, since their number is the divisor and an empty list has to end the call
 * before the division.
 */
#include "battle/simulation/control/kill_experience.h"

#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/skills/targeting/targeting_helper.h"
#include "core/math/geometry.h"
#include "data/rows/unit.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

UnitList FindReceivers(TeamHandler& team, const UnitObject& dead, const UnitObject* attacker) {
  UnitList receivers;
  if (IsGuardTower(dead.UnitObjectType)) {
    // Taken from the cards and not from the living units, so a champion that is dead or off the
    // field is counted as well.
    for (BattleChampionCard& card : team.BattleChampionCards) receivers.push_back(&card.Champion);
    return receivers;
  }
  for (UnitObject* unit : team.AliveUnitObjs) {
    if (!IsChampion(unit->UnitObjectType)) continue;
    const bool isNear = EngineUtility::IsInRange(unit->Position, dead.Position, GameRule::Data().GainExpLimitDistance);
    // The attacker is paid at any distance and in any state, provided it is a living champion of
    // this team. A null attacker matches nobody.
    if (unit == attacker || (isNear && unit->CcState().IsGainableExp)) receivers.push_back(unit);
  }
  return receivers;
}

}  // namespace

void ShareKillExperience(TeamHandler& killerTeam, const UnitObject& dead, const UnitObject* attacker) {
  int exp = Unit::Table()[dead.TableId].Exp;
  const UnitList receivers = FindReceivers(killerTeam, dead, attacker);
  if (exp <= 0 || receivers.empty()) return;
  // Added after the test above, so a champion whose table row gives 0 pays nothing, whatever its
  // grade.
  if (IsChampion(dead.UnitObjectType)) exp += dead.Grade * GameRule::Data().AdditionalExpPerGradeOnKillingChampion;

  // Whole numbers only: 100 among 3 gives 33 each and the last point is dropped, while 2 among 3
  // gives 0 and goes whole to one receiver below.
  const int share = exp / static_cast<int>(receivers.size());
  if (share == 0) return TargetingHelper::GetLowestExpTarget(receivers)->AddExp(exp, true);
  for (UnitObject* receiver : receivers) receiver->AddExp(share, true);
}

}  // namespace velmor
