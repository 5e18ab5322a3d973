#pragma once

#include <cstdint>
#include <vector>

#include "battle/simulation/room/command_channel.h"
#include "core/math/vector.h"

namespace velmor {

class UnitObject;

// Builds a battle's commands, stamps each with the tick at which it is to run and hands it to the channel. Nothing is
// sent in a replay, or once the battle has finished.
class CommandSender {
 public:
  CommandSender(GameController& battle, CommandChannel& channel) : _battle(battle), _channel(channel) {}

  // These run at the tick given.
  void CastSpellCard(int teamId, int spellCardId, std::vector<int> targetIds, Vec3 position, int executionTick);
  void CastSpellForBooster(int teamId, int spellCardId, int targetId, int executionTick);
  void SpawnChampion(int teamId, int tableId, Vec3 position, int executionTick);
  void SpawnUnitObject(int teamId, int tableId, uint8_t level, Vec3 position, int executionTick, int degree);

  // These run after the command delay.
  void ExecuteSkill(const UnitObject& actor, SkillExecutionInfo info);
  void SyncUpdatePosition(const UnitObject& unit);

  // These run at the current tick, which a client that is behind waits for.
  void SyncUpdateHp(int targetId, int sourceId, int sourceSpellCardId, int diffHp);
  void SyncDeadUnitObject(int targetId, int sourceId, int sourceSpellCardId);

  // These run on arrival.
  void SetAiActive(int teamId, bool isOn);
  void ExpressEmotion(EmotionType emotion);
  void FinishGame(TeamSide winnerSide, BattleEndType endType);
  void SyncBattle(std::vector<RoomMessagePtr> recentMessages);
  void BattleSynchronized();

 private:
  template <class Message>
  void Send(Message message, int executionTick);

  GameController& _battle;
  CommandChannel& _channel;
};

}  // namespace velmor
