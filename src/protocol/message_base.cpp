#include "protocol/message_base.h"

#include "protocol/messages/matching.h"
#include "protocol/room/room_messages.h"

namespace velmor {

VELMOR_FIELDS(MessageBase);
// Replays come from other players, and this list is all that one can make the game create.
VELMOR_SUBTYPES(MessageBase, PcGameResult, RcPrepareGame, RqGameReady, RcStartGame, RcUserReleased, RbFinishGame,
                RcPauseGame, RcResumeGame, RbCastSpellCard, RbCastSpellForBooster, RbSpawnChampion, RbSpawnUnitObject,
                RbSyncUpdateHp, RbSyncUpdatePosition, RbSyncDeadUnitObject, RbExecuteSkill, RbSetAiActive,
                RbExpressEmotion, RcRequestSyncBattle, RbSyncBattle, RcBattleSynchronized);

}  // namespace velmor
