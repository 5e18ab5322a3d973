#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ordered_map.h"
#include "core/records/record.h"
#include "core/time/date_time.h"
#include "data/enums/battle.h"
#include "model/chest_open_result.h"
#include "protocol/message_base.h"
#include "protocol/room/battle_records.h"

// Getting into a battle room, by matching, in a guild or by invitation, and what is left of a battle afterwards.
namespace velmor {

struct PqRequestMatch {
  GameModeType GameMode{};
  int ModeExtraValue = 0;
  // The rest are developer settings.
  bool IsDevUser = false;
  bool IsAllowAllRatingRange = false;
  int16_t TargetTierRating = 0;
  VELMOR_RECORD(PqRequestMatch);
};

struct PqCancelMatch {
  VELMOR_RECORD(PqCancelMatch);
};

struct PcEnteringInPvpBattleRoom {
  VELMOR_RECORD(PcEnteringInPvpBattleRoom);
};

struct PcExitPvpBattleRoomBeforeStart {
  VELMOR_RECORD(PcExitPvpBattleRoomBeforeStart);
};

struct PcJoinRoomInOtherGameService {
  int ServiceId = 0;
  int64_t RoomToken = 0;
  bool IsDevUser = false;
  VELMOR_RECORD(PcJoinRoomInOtherGameService);
};

struct PqJoinRoomByToken {
  int64_t RoomToken = 0;
  bool IsDevUser = false;
  VELMOR_RECORD(PqJoinRoomByToken);
};

VELMOR_ENUM(RoomState, int, None, Waiting, Preparing, Started, Closed);

struct PrGetRoomState {
  velmor::RoomState RoomState{};
  DateTime StartTime;
  VELMOR_RECORD(PrGetRoomState);
};

struct PqGetRoomState {
  using Reply = PrGetRoomState;
  VELMOR_RECORD(PqGetRoomState);
};

struct PcRoomExpired {
  VELMOR_RECORD(PcRoomExpired);
};

// The room message to be relayed is the packet's one additional message.
struct PcSendToRoom {
  VELMOR_RECORD(PcSendToRoom);
};

struct PqRequestGuildFriendlyBattle {
  GameModeType GameMode{};
  int ModeExtraValue = 0;
  int GuildId = 0;
  int Uid = 0;
  std::optional<std::string> Message;
  VELMOR_RECORD(PqRequestGuildFriendlyBattle);
};

struct PqCancelGuildFriendlyBattle {
  VELMOR_RECORD(PqCancelGuildFriendlyBattle);
};

// Despite its name this is sent as a request.
struct PcAcceptGuildFriendlyBattle {
  int RequestUid = 0;
  VELMOR_RECORD(PcAcceptGuildFriendlyBattle);
};

struct PcGuildFriendlyBattleAccepted {
  int AcceptorUid = 0;
  VELMOR_RECORD(PcGuildFriendlyBattleAccepted);
};

struct PcBringToGuildFriendlyBattle {
  int AcceptorUid = 0;
  VELMOR_RECORD(PcBringToGuildFriendlyBattle);
};

struct PcJoinGuildFriendlyBattle {
  int ServiceId = 0;
  int64_t RoomToken = 0;
  VELMOR_RECORD(PcJoinGuildFriendlyBattle);
};

struct GuildFriendlyBattleResponse {
  int Uid = 0;
  int RequestUid = 0;
  VELMOR_RECORD(GuildFriendlyBattleResponse);
};

struct PrRequestPersonalMatch {
  int64_t RoomToken = 0;
  VELMOR_RECORD(PrRequestPersonalMatch);
};

struct PqRequestPersonalMatch {
  using Reply = PrRequestPersonalMatch;
  int SenderUid = 0;
  int TargetUid = 0;
  VELMOR_RECORD(PqRequestPersonalMatch);
};

struct PqCancelPersonalMatch {
  VELMOR_RECORD(PqCancelPersonalMatch);
};

struct PcPersonalMatchReceived {
  int SenderUid = 0;
  int64_t RoomToken = 0;
  int ServiceId = 0;
  VELMOR_RECORD(PcPersonalMatchReceived);
};

struct PqRefusePersonalMatch {
  int SenderUid = 0;
  int64_t RoomToken = 0;
  VELMOR_RECORD(PqRefusePersonalMatch);
};

struct PcPersonalMatchRefused {
  VELMOR_RECORD(PcPersonalMatchRefused);
};

struct PcGameResult : MessageBase {
  GameResult Result{};
  velmor::GameModeType GameModeType{};
  int16_t OldTierRating = 0;
  int16_t NewTierRating = 0;
  // Zero or -1 for none.
  int RewardChestId = 0;
  int RewardGold = 0;
  // A reward chest that is opened on the spot.
  std::optional<velmor::ChestOpenResult> ChestOpenResult;
  uint8_t HonorChestPoint = 0;
  std::optional<velmor::BattleRecord> BattleRecord;
  bool IsFirstClear = false;
  OrderedMap<TeamSide, uint8_t> HonorChestPointMap;
  VELMOR_RECORD(PcGameResult, MessageBase);
};

struct PrGetBattleRecords {
  std::vector<BattleRecord> BattleRecords;
  VELMOR_RECORD(PrGetBattleRecords);
};

struct PqGetBattleRecords {
  using Reply = PrGetBattleRecords;
  DateTime LastRecordStartTime;
  VELMOR_RECORD(PqGetBattleRecords);
};

struct PrGetReplayLinkUrl {
  std::optional<std::string> UploadUrl;
  // What goes into the chat message that shares the replay.
  std::optional<std::string> FilePath;
  VELMOR_RECORD(PrGetReplayLinkUrl);
};

struct PqGetReplayLinkUrl {
  using Reply = PrGetReplayLinkUrl;
  std::optional<std::string> FileName;
  VELMOR_RECORD(PqGetReplayLinkUrl);
};

}  // namespace velmor
