/*
 * Ties the room messages to their wire form. Each message names the fields it adds to the common
 * base, and one table at the end numbers the concrete types so that a reader can tell them apart.
 */
#include "protocol/room/room_messages.h"

namespace velmor {

// The tick is listed here once, so the lists of the derived messages leave it out.
VELMOR_FIELDS(RoomMessageBase, ExecutionTick);
VELMOR_FIELDS(RcPrepareGame, GameMode, ModeExtraValue, MapName, TeamDatas, TierLevel, MasterUserUid, IsBotPvp,
              RoomToken, RandomSeed);
VELMOR_FIELDS(RqGameReady, Uid);
VELMOR_FIELDS(RcStartGame, StartTime);
VELMOR_FIELDS(RcUserReleased, ReleasedUserUid);
VELMOR_FIELDS(RbFinishGame, WinnerSide, EndType, HonorChestPointMap, MapName);
VELMOR_FIELDS(RcPauseGame, DisconnectedUserUid, GameEndTimeTicks);
VELMOR_FIELDS(RcResumeGame);
VELMOR_FIELDS(RbCastSpellCard, TeamId, SpellCardId, TargetIds, Position);
VELMOR_FIELDS(RbCastSpellForBooster, TeamId, SpellCardId, TargetId);
VELMOR_FIELDS(RbSpawnChampion, TeamId, TableId, Id, Position, SkillExecutionInfo);
VELMOR_FIELDS(RbSpawnUnitObject, TeamId, TableId, Id, Level, Position, Degree, SkillExecutionInfo);
VELMOR_FIELDS(RbSyncUpdateHp, TargetId, SourceId, SourceSpellCardId, DiffHp);
VELMOR_FIELDS(RbSyncUpdatePosition, TargetId, Position);
VELMOR_FIELDS(RbSyncDeadUnitObject, TargetId, SourceId, SourceSpellCardId);
VELMOR_FIELDS(RbExecuteSkill, TeamId, ActorId, SkillExecutionInfo);
VELMOR_FIELDS(RbSetAiActive, TeamId, IsOn);
VELMOR_FIELDS(RbExpressEmotion, SenderUid, EmotionType);
VELMOR_FIELDS(RcRequestSyncBattle);
// The nested messages are held by base pointer, so their concrete types matter here too, and they
// come from the table below.
VELMOR_FIELDS(RbSyncBattle, MasterUid, GameControlTick, CurrnetMessages);
VELMOR_FIELDS(RcBattleSynchronized, SenderUid);

// The numbers are part of the protocol, so both ends must agree on them. They are not contiguous:
// 515 and 518 are unused, and 519 is followed by 600.
VELMOR_SUBTYPES(RoomMessageBase, (RcPrepareGame, 501), (RqGameReady, 502), (RcStartGame, 503), (RcUserReleased, 504),
                (RbFinishGame, 505), (RcPauseGame, 506), (RcResumeGame, 507), (RbCastSpellCard, 508),
                (RbCastSpellForBooster, 509), (RbSpawnChampion, 510), (RbSpawnUnitObject, 511), (RbSyncUpdateHp, 512),
                (RbSyncUpdatePosition, 513), (RbSyncDeadUnitObject, 514), (RbExecuteSkill, 516), (RbSetAiActive, 517),
                (RbExpressEmotion, 519), (RcRequestSyncBattle, 600), (RbSyncBattle, 601), (RcBattleSynchronized, 602));

}  // namespace velmor
