#include "protocol/messages/matching.h"

namespace velmor {

VELMOR_FIELDS(PqRequestMatch, GameMode, ModeExtraValue, IsDevUser, IsAllowAllRatingRange, TargetTierRating);
VELMOR_FIELDS(PqCancelMatch);
VELMOR_FIELDS(PcEnteringInPvpBattleRoom);
VELMOR_FIELDS(PcExitPvpBattleRoomBeforeStart);
VELMOR_FIELDS(PcJoinRoomInOtherGameService, ServiceId, RoomToken, IsDevUser);
VELMOR_FIELDS(PqJoinRoomByToken, RoomToken, IsDevUser);
VELMOR_FIELDS(PrGetRoomState, RoomState, StartTime);
VELMOR_FIELDS(PqGetRoomState);
VELMOR_FIELDS(PcRoomExpired);
VELMOR_FIELDS(PcSendToRoom);
VELMOR_FIELDS(PqRequestGuildFriendlyBattle, GameMode, ModeExtraValue, GuildId, Uid, Message);
VELMOR_FIELDS(PqCancelGuildFriendlyBattle);
VELMOR_FIELDS(PcAcceptGuildFriendlyBattle, RequestUid);
VELMOR_FIELDS(PcGuildFriendlyBattleAccepted, AcceptorUid);
VELMOR_FIELDS(PcBringToGuildFriendlyBattle, AcceptorUid);
VELMOR_FIELDS(PcJoinGuildFriendlyBattle, ServiceId, RoomToken);
VELMOR_FIELDS(GuildFriendlyBattleResponse, Uid, RequestUid);
VELMOR_FIELDS(PrRequestPersonalMatch, RoomToken);
VELMOR_FIELDS(PqRequestPersonalMatch, SenderUid, TargetUid);
VELMOR_FIELDS(PqCancelPersonalMatch);
VELMOR_FIELDS(PcPersonalMatchReceived, SenderUid, RoomToken, ServiceId);
VELMOR_FIELDS(PqRefusePersonalMatch, SenderUid, RoomToken);
VELMOR_FIELDS(PcPersonalMatchRefused);
VELMOR_FIELDS(PcGameResult, Result, GameModeType, OldTierRating, NewTierRating, RewardChestId, RewardGold,
              ChestOpenResult, HonorChestPoint, BattleRecord, IsFirstClear, HonorChestPointMap);
VELMOR_FIELDS(PrGetBattleRecords, BattleRecords);
VELMOR_FIELDS(PqGetBattleRecords, LastRecordStartTime);
VELMOR_FIELDS(PrGetReplayLinkUrl, UploadUrl, FilePath);
VELMOR_FIELDS(PqGetReplayLinkUrl, FileName);

}  // namespace velmor
