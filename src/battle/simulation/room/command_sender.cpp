/*
 * Turns a battle's decisions into room messages. Each public method fills one message from its
 * arguments or from the battle, then passes it with a tick to the private `Send`, which either
 * drops it or hands it to the channel. Nothing here changes the battle: the effect comes when the
 * message returns through `battle.Messages.AddMessage` and its handler runs. Offline that can
 * happen before the call returns, so a caller may find the battle already changed.
 */
#include "battle/simulation/room/command_sender.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/spell_cards.h"

namespace velmor {
namespace {

// `AddMessage` holds back only a tick that is ahead of the clock, so 0 does not wait. A message
// that still bears 0 after its dispatch is left out of the recent messages.
constexpr int kOnArrival = 0;

}  // namespace

// Takes the message by value, so the stamp goes on its own copy. The copy is shared out as its
// concrete class, which the offline channel looks for with `dynamic_cast`.
template <class Message>
void CommandSender::Send(Message message, int executionTick) {
  // A replay gets its commands from the recording, so sending them here as well would run them
  // twice.
  if (_battle.Context.IsReplay || _battle.IsBattleFinished()) return;
  message.ExecutionTick = executionTick;
  _channel.Send(std::make_shared<Message>(std::move(message)));
}

void CommandSender::CastSpellCard(int teamId, int spellCardId, std::vector<int> targetIds, Vec3 position,
                                  int executionTick) {
  RbCastSpellCard message;
  message.TeamId = teamId;
  message.SpellCardId = spellCardId;
  message.TargetIds = std::move(targetIds);
  message.Position = EngineUtility::ToVector3Proto(position);
  Send(std::move(message), executionTick);
}

void CommandSender::CastSpellForBooster(int teamId, int spellCardId, int targetId, int executionTick) {
  RbCastSpellForBooster message;
  message.TeamId = teamId;
  message.SpellCardId = spellCardId;
  message.TargetId = targetId;
  Send(message, executionTick);
}

void CommandSender::SpawnChampion(int teamId, int tableId, Vec3 position, int executionTick) {
  RbSpawnChampion message;
  message.TeamId = teamId;
  message.TableId = tableId;
  message.Position = EngineUtility::ToVector3Proto(position);
  message.SkillExecutionInfo = GetSpawnSkillExecutionInfo(tableId, position);
  Send(std::move(message), executionTick);
}

void CommandSender::SpawnUnitObject(int teamId, int tableId, uint8_t level, Vec3 position, int executionTick,
                                    int degree) {
  RbSpawnUnitObject message;
  message.TeamId = teamId;
  message.TableId = tableId;
  message.Level = level;
  message.Position = EngineUtility::ToVector3Proto(position);
  message.Degree = degree;
  message.SkillExecutionInfo = GetSpawnSkillExecutionInfo(tableId, position);
  Send(std::move(message), executionTick);
}

void CommandSender::ExecuteSkill(const UnitObject& actor, SkillExecutionInfo info) {
  RbExecuteSkill message;
  message.TeamId = actor.TeamId;
  message.ActorId = actor.Id;
  message.SkillExecutionInfo = std::move(info);
  Send(std::move(message), _battle.GetExecutionGameControlTick());
}

void CommandSender::SyncUpdatePosition(const UnitObject& unit) {
  RbSyncUpdatePosition message;
  message.TargetId = unit.Id;
  // Read now but applied after the delay, so the unit is put where it stood when this was sent.
  message.Position = EngineUtility::ToVector3Proto(unit.Position);
  Send(message, _battle.GetExecutionGameControlTick());
}

void CommandSender::SyncUpdateHp(int targetId, int sourceId, int sourceSpellCardId, int diffHp) {
  RbSyncUpdateHp message;
  message.TargetId = targetId;
  message.SourceId = sourceId;
  message.SourceSpellCardId = sourceSpellCardId;
  message.DiffHp = diffHp;
  // Stamped 300, this runs at once on a client at tick 300 or 305, while one at 295 queues it
  // until 300.
  Send(message, _battle.Clock.GameControlTick);
}

void CommandSender::SyncDeadUnitObject(int targetId, int sourceId, int sourceSpellCardId) {
  RbSyncDeadUnitObject message;
  message.TargetId = targetId;
  message.SourceId = sourceId;
  message.SourceSpellCardId = sourceSpellCardId;
  Send(message, _battle.Clock.GameControlTick);
}

void CommandSender::SetAiActive(int teamId, bool isOn) {
  RbSetAiActive message;
  message.TeamId = teamId;
  message.IsOn = isOn;
  Send(message, kOnArrival);
}

void CommandSender::ExpressEmotion(EmotionType emotion) {
  RbExpressEmotion message;
  // The uid has to be a team's id too, because the handler looks the sender up with
  // `GetTeamHandler`.
  message.SenderUid = _battle.Context.LocalUid;
  message.EmotionType = emotion;
  Send(message, kOnArrival);
}

void CommandSender::FinishGame(TeamSide winnerSide, BattleEndType endType) {
  RbFinishGame message;
  message.WinnerSide = winnerSide;
  message.EndType = endType;
  message.MapName = _battle.Context.MapObjectName;
  for (TeamSide side : {TeamSide::PlayerLeft, TeamSide::PlayerRight}) {
    // Worked out by the sender for both sides, so the one message carries the points of each.
    message.HonorChestPointMap[side] = _battle.GetHonorChestPoints(side, winnerSide, endType);
  }
  Send(std::move(message), kOnArrival);
}

void CommandSender::SyncBattle(std::vector<RoomMessagePtr> recentMessages) {
  RbSyncBattle message;
  message.MasterUid = _battle.Context.LocalUid;
  message.GameControlTick = _battle.Clock.GameControlTick;
  message.CurrnetMessages = std::move(recentMessages);
  Send(std::move(message), kOnArrival);
}

void CommandSender::BattleSynchronized() {
  RcBattleSynchronized message;
  message.SenderUid = _battle.Context.LocalUid;
  Send(message, kOnArrival);
}

}  // namespace velmor
