#include "battle/simulation/room/room_message_processor.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/room/room_message_handlers.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "core/guard.h"
#include "core/log.h"
#include "core/records/reflection.h"
#include "data/rules/game_mode.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameCommander");
// The battle's summary goes to the game's main log.
constexpr Logger kGameLog("G");

bool IsAllowed(RoomMessageHandler::When guard, const GameController& battle) {
  using enum RoomMessageHandler::When;
  if (guard == Always) return true;
  if (guard == WhileRunning) return battle.TakesCommands();
  // A recording holds only the ones that ran.
  return battle.Context.IsReplay || !battle.Context.FinishBattleTrigger;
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
  const TableSetScope tables(_battle.Tables);
  const std::string_view name = message->AsRecord().Type->AsRecord().Name;
  const RoomMessageHandler* handler = FindRoomMessageHandler(*message);
  if (!handler) return kLog.Error("Cannot find method. Msg={}", name);

  // One that is turned away is not recorded: the replay would run it.
  if (!IsAllowed(handler->Guard, _battle)) {
    if (message->ExecutionTick > 0) _recent.Enqueue(std::move(message));
    return;
  }
  if (!_battle.Context.IsReplay && IsBattleRecordingType(_battle.Context.GameMode)) {
    _battle.Raise(&GameControlListener::AddReplayMessage, Recorded(message));
  }
  RunGuarded(name, [&] {
    if (handler->Execute(_battle, *message)) ++_messageCounts[message->AsRecord().Type->AsRecord().FullName()];
  });
  if (message->ExecutionTick > 0) _recent.Enqueue(std::move(message));
}

RoomMessagePtr RoomMessageProcessor::Recorded(const RoomMessagePtr& message) const {
  const int tick = _battle.Clock.GameControlTick;
  if (message->ExecutionTick == 0) message->ExecutionTick = tick;
  if (message->ExecutionTick >= tick) return message;
  // It came after its tick and ran late. A replay runs every message at its stamp, so it has to find the tick at which
  // this one really ran, or it plays another battle. The message itself keeps its stamp: the cast that it carries
  // makes up for its own lateness.
  RoomMessagePtr recorded = CloneRecord(*message);
  recorded->ExecutionTick = tick;
  return recorded;
}

void RoomMessageProcessor::ClearMessages() {
  _tickMessages.clear();
  for (UnitObject* unit : _battle.Units.All()) unit->Decider.ForgetPendingCommands();
  for (const auto& team : _battle.TeamHandlers) {
    for (BattleChampionCard& card : team->BattleChampionCards) card.Champion.IsChampionPreparingBattle = false;
  }
}

void RoomMessageProcessor::LogMessageCounts() const {
  if (_messageCounts.empty()) return;
  std::string lines;
  for (const auto& [name, count] : _messageCounts) {
    if (!lines.empty()) lines += '\n';
    lines += fmt::format("Message Count [{} : {}]", name, count);
  }
  kGameLog.Info("{}", lines);
}

}  // namespace velmor
