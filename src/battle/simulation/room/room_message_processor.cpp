#include "battle/simulation/room/room_message_processor.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/room/room_message_handlers.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/guard.h"
#include "core/log.h"
#include "data/rules/game_mode.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameCommander");

bool IsAllowed(RoomMessageHandler::When guard, const GameController& battle) {
  using enum RoomMessageHandler::When;
  if (guard == WhileRunning) return !battle.IsBattleEnding();
  return guard == Always || !battle.Context.FinishBattleTrigger;
}

}  // namespace

void RoomMessageProcessor::AddMessage(RoomMessagePtr message) {
  const int tick = message->ExecutionTick;
  if (tick <= _battle.Clock.GameControlTick) return DispatchMessage(std::move(message));
  _tickMessages[tick].push_back(std::move(message));
}

void RoomMessageProcessor::DispatchDueMessages() {
  const auto due = _tickMessages.extract(_battle.Clock.GameControlTick);
  if (!due) return;
  for (const RoomMessagePtr& message : due.mapped()) DispatchMessage(message);
}

void RoomMessageProcessor::DispatchMessage(RoomMessagePtr message) {
  const std::string_view name = message->AsRecord().Type->AsRecord().Name;
  const RoomMessageHandler* handler = FindRoomMessageHandler(*message);
  if (!handler) return kLog.Error("Cannot find method. Msg={}", name);

  if (!_battle.Context.IsReplay && IsBattleRecordingType(_battle.Context.GameMode)) {
    if (message->ExecutionTick == 0) message->ExecutionTick = _battle.Clock.GameControlTick;
    _battle.Raise(&GameControlListener::AddReplayMessage, message);
  }
  if (IsAllowed(handler->Guard, _battle)) {
    RunGuarded(name, [&] {
      if (handler->Execute(_battle, *message)) ++_messageCounts[name];
    });
  }
  if (message->ExecutionTick > 0) _recent.Enqueue(std::move(message));
}

void RoomMessageProcessor::ClearMessages() {
  _tickMessages.clear();
  for (UnitObject* unit : _battle.Units.All()) unit->Decider.ForgetPendingCommands();
  for (const auto& team : _battle.TeamHandlers) {
    for (BattleChampionCard& card : team->BattleChampionCards) card.Champion.IsChampionPreparingBattle = false;
  }
}

void RoomMessageProcessor::LogMessageCounts() const {
  for (const auto& [name, count] : _messageCounts) kLog.Info("Message Count [GameCommon.Message.{} : {}]", name, count);
}

}  // namespace velmor
