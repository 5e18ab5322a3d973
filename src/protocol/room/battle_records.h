#pragma once

#include <vector>

#include "core/math/vector3_proto.h"
#include "core/records/record.h"
#include "data/battle_record.h"
#include "data/enums/battle.h"

// The records that describe a battle on the wire: one use of a skill, and how a battle ended. Its two sides and the
// finished battle are in data/battle_record.h.
namespace velmor {

VELMOR_ENUM(BattleEndType, int, None, SummonerDead, Timeout, GiveUp, UserLeft, DisconnectTimeout, SkipTutorial);
VELMOR_ENUM(EmotionType, int, Greet, Thanks, Compliment, Admire, Threat);
VELMOR_ENUM(BattleLine, int, None, TopLine, BottomLine);

// One use of a skill, as decided by the client in charge of the unit.
struct SkillExecutionInfo {
  SkillActionType ActionType{};
  velmor::TriggerEventType TriggerEventType{};
  int SkillId = 0;
  std::vector<int> TargetIds;
  Vector3Proto ActorPosition;
  // Where the actor is expected to be when the skill runs.
  Vector3Proto PredictedActorPosition;
  Vector3Proto Position;
  int CoolTimeEndTick = 0;
  VELMOR_RECORD(SkillExecutionInfo);
};

}  // namespace velmor
