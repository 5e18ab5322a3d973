/*
 * Lists the fields that one skill use carries in its record.
 */
#include "protocol/room/battle_records.h"

namespace velmor {

VELMOR_FIELDS(SkillExecutionInfo, ActionType, TriggerEventType, SkillId, TargetIds, ActorPosition,
              PredictedActorPosition, Position, CoolTimeEndTick);

}  // namespace velmor
