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
  VELMOR_MESSAGE(PqRequestMatch);
};

struct PqCancelMatch {
  VELMOR_MESSAGE(PqCancelMatch);
};

struct PcEnteringInPvpBattleRoom {
  VELMOR_MESSAGE(PcEnteringInPvpBattleRoom);
};

struct PcExitPvpBattleRoomBeforeStart {
  VELMOR_MESSAGE(PcExitPvpBattleRoomBeforeStart);
};

struct PcJoinRoomInOtherGameService {
  int ServiceId = 0;
  int64_t RoomToken = 0;
  bool IsDevUser = false;
  VELMOR_MESSAGE(PcJoinRoomInOtherGameService);
};

struct PqJoinRoomByToken {
  int64_t RoomToken = 0;
  bool IsDevUser = false;
  VELMOR_MESSAGE(PqJoinRoomByToken);
};

VELMOR_ENUM(RoomState, int, None, Waiting, Preparing, Started, Closed);

struct PrGetRoomState {
  velmor::RoomState RoomState{};
  DateTime StartTime;
  VELMOR_MESSAGE(PrGetRoomState);
};

struct PqGetRoomState {
  using Reply = PrGetRoomState;
  VELMOR_MESSAGE(PqGetRoomState);
};

struct PcRoomExpired {
  VELMOR_MESSAGE(PcRoomExpired);
};

// The room message to be relayed is the packet's one additional message.
struct PcSendToRoom {
  VELMOR_MESSAGE(PcSendToRoom);
};

struct PqRequestGuildFriendlyBattle {
  GameModeType GameMode{};
  int ModeExtraValue = 0;
  int GuildId = 0;
  int Uid = 0;
  std::optional<std::string> Message;
  VELMOR_MESSAGE(PqRequestGuildFriendlyBattle);
};

struct PqCancelGuildFriendlyBattle {
  VELMOR_MESSAGE(PqCancelGuildFriendlyBattle);
};

// Despite its name this is sent as a request.
struct PcAcceptGuildFriendlyBattle {
  int RequestUid = 0;
  VELMOR_MESSAGE(PcAcceptGuildFriendlyBattle);
};

struct PcGuildFriendlyBattleAccepted {
  int AcceptorUid = 0;
  VELMOR_MESSAGE(PcGuildFriendlyBattleAccepted);
};

struct PcBringToGuildFriendlyBattle {
  int AcceptorUid = 0;
  VELMOR_MESSAGE(PcBringToGuildFriendlyBattle);
};

struct PcJoinGuildFriendlyBattle {
  int ServiceId = 0;
  int64_t RoomToken = 0;
  VELMOR_MESSAGE(PcJoinGuildFriendlyBattle);
};

struct GuildFriendlyBattleResponse {
  int Uid = 0;
  int RequestUid = 0;
  VELMOR_RECORD(GuildFriendlyBattleResponse);
};

struct PrRequestPersonalMatch {
  int64_t RoomToken = 0;
  VELMOR_MESSAGE(PrRequestPersonalMatch);
};

struct PqRequestPersonalMatch {
  using Reply = PrRequestPersonalMatch;
  int SenderUid = 0;
  int TargetUid = 0;
  VELMOR_MESSAGE(PqRequestPersonalMatch);
};

struct PqCancelPersonalMatch {
  VELMOR_MESSAGE(PqCancelPersonalMatch);
};

struct PcPersonalMatchReceived {
  int SenderUid = 0;
  int64_t RoomToken = 0;
  int ServiceId = 0;
  VELMOR_MESSAGE(PcPersonalMatchReceived);
};

struct PqRefusePersonalMatch {
  int SenderUid = 0;
  int64_t RoomToken = 0;
  VELMOR_MESSAGE(PqRefusePersonalMatch);
};

struct PcPersonalMatchRefused {
  VELMOR_MESSAGE(PcPersonalMatchRefused);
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
  VELMOR_MESSAGE(PcGameResult, MessageBase);
};

struct PrGetBattleRecords {
  std::vector<BattleRecord> BattleRecords;
  VELMOR_MESSAGE(PrGetBattleRecords);
};

struct PqGetBattleRecords {
  using Reply = PrGetBattleRecords;
  DateTime LastRecordStartTime;
  VELMOR_MESSAGE(PqGetBattleRecords);
};

struct PrGetReplayLinkUrl {
  std::optional<std::string> UploadUrl;
  // What goes into the chat message that shares the replay.
  std::optional<std::string> FilePath;
  VELMOR_MESSAGE(PrGetReplayLinkUrl);
};

struct PqGetReplayLinkUrl {
  using Reply = PrGetReplayLinkUrl;
  std::optional<std::string> FileName;
  VELMOR_MESSAGE(PqGetReplayLinkUrl);
};

}  // namespace velmor
