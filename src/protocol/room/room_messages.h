#pragma once

#include <memory>

#include "protocol/message_base.h"
#include "protocol/room/battle_records.h"

// The messages of a battle room. Rc ones control the room, Rq ones tell it something, and Rb ones are the commands that
// it relays to every client, the sender included.
namespace velmor {

struct RoomMessageBase : MessageBase {
  // The control tick at which every client runs the message; 0 is on arrival.
  int ExecutionTick = 0;
  VELMOR_POLYMORPHIC_RECORD(RoomMessageBase, MessageBase);
};

// Shared between the tick queue, the recent messages and the replay.
using RoomMessagePtr = std::shared_ptr<RoomMessageBase>;

// A match has been made: load the battle.
struct RcPrepareGame : RoomMessageBase {
  GameModeType GameMode{};
  int ModeExtraValue = 0;
  std::optional<std::string> MapName;
  std::vector<PlayerTeamData> TeamDatas;
  uint8_t TierLevel = 0;
  int MasterUserUid = 0;
  bool IsBotPvp = false;
  int64_t RoomToken = 0;
  int RandomSeed = 0;
  VELMOR_MESSAGE(RcPrepareGame, RoomMessageBase);
};

// The sender has loaded the battle.
struct RqGameReady : RoomMessageBase {
  int Uid = 0;
  VELMOR_MESSAGE(RqGameReady, RoomMessageBase);
};

struct RcStartGame : RoomMessageBase {
  // The service time of the first control tick.
  DateTime StartTime;
  VELMOR_MESSAGE(RcStartGame, RoomMessageBase);
};

// A player has left the room for good.
struct RcUserReleased : RoomMessageBase {
  int ReleasedUserUid = 0;
  VELMOR_MESSAGE(RcUserReleased, RoomMessageBase);
};

// The clients need only the winner; the rest is for the server.
struct RbFinishGame : RoomMessageBase {
  TeamSide WinnerSide{};
  BattleEndType EndType{};
  OrderedMap<TeamSide, uint8_t> HonorChestPointMap;
  std::optional<std::string> MapName;
  VELMOR_MESSAGE(RbFinishGame, RoomMessageBase);
};

// A player's connection has dropped.
struct RcPauseGame : RoomMessageBase {
  int DisconnectedUserUid = 0;
  // The service time at which the battle ends unless the player is back.
  int64_t GameEndTimeTicks = 0;
  VELMOR_MESSAGE(RcPauseGame, RoomMessageBase);
};

struct RcResumeGame : RoomMessageBase {
  VELMOR_MESSAGE(RcResumeGame, RoomMessageBase);
};

struct RbCastSpellCard : RoomMessageBase {
  int TeamId = 0;
  int SpellCardId = 0;
  std::vector<int> TargetIds;
  Vector3Proto Position;
  VELMOR_MESSAGE(RbCastSpellCard, RoomMessageBase);
};

struct RbCastSpellForBooster : RoomMessageBase {
  int TeamId = 0;
  int SpellCardId = 0;
  int TargetId = 0;
  VELMOR_MESSAGE(RbCastSpellForBooster, RoomMessageBase);
};

struct RbSpawnChampion : RoomMessageBase {
  int TeamId = 0;
  // The champion's unit row, not its card.
  int TableId = 0;
  // Sent as 0: the room gives the unit its id.
  int Id = 0;
  Vector3Proto Position;
  std::optional<velmor::SkillExecutionInfo> SkillExecutionInfo;
  VELMOR_MESSAGE(RbSpawnChampion, RoomMessageBase);
};

// A skill puts a unit on the field.
struct RbSpawnUnitObject : RoomMessageBase {
  int TeamId = 0;
  int TableId = 0;
  // Sent as 0: the room gives the unit its id.
  int Id = 0;
  uint8_t Level = 0;
  Vector3Proto Position;
  // The turn away from its side's forward direction.
  int Degree = 0;
  std::optional<velmor::SkillExecutionInfo> SkillExecutionInfo;
  VELMOR_MESSAGE(RbSpawnUnitObject, RoomMessageBase);
};

// The master's word on hit points, a position and a death.
struct RbSyncUpdateHp : RoomMessageBase {
  int TargetId = 0;
  int SourceId = 0;
  int SourceSpellCardId = 0;
  int DiffHp = 0;
  VELMOR_MESSAGE(RbSyncUpdateHp, RoomMessageBase);
};

struct RbSyncUpdatePosition : RoomMessageBase {
  int TargetId = 0;
  Vector3Proto Position;
  VELMOR_MESSAGE(RbSyncUpdatePosition, RoomMessageBase);
};

struct RbSyncDeadUnitObject : RoomMessageBase {
  int TargetId = 0;
  int SourceId = 0;
  int SourceSpellCardId = 0;
  VELMOR_MESSAGE(RbSyncDeadUnitObject, RoomMessageBase);
};

struct RbExecuteSkill : RoomMessageBase {
  int TeamId = 0;
  int ActorId = 0;
  std::optional<velmor::SkillExecutionInfo> SkillExecutionInfo;
  VELMOR_MESSAGE(RbExecuteSkill, RoomMessageBase);
};

struct RbSetAiActive : RoomMessageBase {
  int TeamId = 0;
  bool IsOn = false;
  VELMOR_MESSAGE(RbSetAiActive, RoomMessageBase);
};

struct RbExpressEmotion : RoomMessageBase {
  int SenderUid = 0;
  velmor::EmotionType EmotionType{};
  VELMOR_MESSAGE(RbExpressEmotion, RoomMessageBase);
};

// The other player is back: become the master and answer with `RbSyncBattle`.
struct RcRequestSyncBattle : RoomMessageBase {
  VELMOR_MESSAGE(RcRequestSyncBattle, RoomMessageBase);
};

struct RbSyncBattle : RoomMessageBase {
  int MasterUid = 0;
  int GameControlTick = 0;
  // The messages that the sender ran last, oldest first.
  std::vector<RoomMessagePtr> CurrnetMessages;
  VELMOR_MESSAGE(RbSyncBattle, RoomMessageBase);
};

// Tells the server that the sender has caught up.
struct RcBattleSynchronized : RoomMessageBase {
  int SenderUid = 0;
  VELMOR_MESSAGE(RcBattleSynchronized, RoomMessageBase);
};

}  // namespace velmor
