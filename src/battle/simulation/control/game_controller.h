#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "battle/simulation/control/battle_clock.h"
#include "battle/simulation/control/battle_random.h"
#include "battle/simulation/control/disconnection_watch.h"
#include "battle/simulation/control/game_context.h"
#include "battle/simulation/control/game_control_listener.h"
#include "battle/simulation/map/field_objects.h"
#include "battle/simulation/map/map_manager.h"
#include "battle/simulation/room/command_sender.h"
#include "battle/simulation/room/room_message_processor.h"
#include "battle/simulation/units/unit_object_manager.h"
#include "battle/simulation/units/unit_registry.h"
#include "battle/simulation/view/battle_view.h"
#include "core/tasks/task_host.h"
#include "core/time/date_time.h"
#include "data/game_data.h"

namespace velmor {

class AttackObjectManager;
class TeamHandler;

// A running battle. It owns everything in it and advances only when `Step` is called, so any number of them can exist
// at once, with or without a window. This base keeps the time, the listeners, the pause and the decision that the
// battle is over; `UserGameController` adds the rules of the match. It plays to its end on the tables and rules that
// were loaded when it was made, whatever is loaded meanwhile. docs/battle.md is the manual.
class GameController : public Referable {
 public:
  // The context, the channel and the view have to outlive the battle.
  struct Argument {
    GameContext& Context;
    MapDescription Map;
    CommandChannel& Channel;
    BattleView& View;
    // The clock that start times and disconnection deadlines refer to.
    std::function<DateTime()> ServiceNow;
    // Seeds what only this client draws, such as the bot's choices.
    int LocalSeed = 0;
  };

  explicit GameController(Argument argument);
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;
  virtual ~GameController();

  // Read by every call into the battle that may look at a row, and kept until the battle goes.
  const TableSetHold Tables;
  GameContext& Context;
  CommandChannel& Channel;
  BattleView& View;
  const std::function<DateTime()> ServiceNow;
  const int LocalSeed;

  BattleClock Clock;
  int PlayTimeSeconds = 0;
  uint8_t PhaseLevel = 1;
  bool Initialized = false;
  // Paused for a dropped connection. Ask `IsGamePaused`, which also knows the other reasons.
  bool GamePaused = false;

  // Every client draws the same numbers from these two, so only the execution of a command may use them.
  BattleRandom Random;
  BattleRandom CriticalRandom;
  // For what a single client works out, such as whether a skill has a target.
  BattleRandom LocalRandom;

  MapManager Map;
  FieldObjects Field{Map.Description.EnvironmentObjects};
  // In the order of the context's team data.
  std::vector<std::unique_ptr<TeamHandler>> TeamHandlers;
  TeamHandler* MyTeamHandler = nullptr;
  TeamHandler* EnemyTeamHandler = nullptr;
  UnitObjectManager UnitManager;
  UnitRegistry Units;
  std::unique_ptr<AttackObjectManager> AttackObjects;
  CommandSender Commands;
  RoomMessageProcessor Messages{*this};

  // Builds both sides and attaches the channel. Throws `InvalidBattleSetup`, having built nothing, for bad team data.
  void Init();
  // Advances by `Clock.FixedStep`. Call it from `Init` until the battle is destroyed, paused and finished or not.
  void Step();

  bool IsBattleStarted() const { return Context.GameState == GameState::BattleStarted; }
  bool IsBattleFinished() const { return Context.GameState == GameState::BattleFinished; }
  // The end is decided, or has come.
  bool IsBattleEnding() const { return Context.FinishBattleTrigger || IsBattleFinished(); }
  // Whether battle commands are still carried out. A replay holds only the commands that ran when it was recorded, and
  // runs all of them up to the finish: its own trigger may come sooner than the recording client's, or that client may
  // never have set one.
  bool TakesCommands() const { return Context.IsReplay ? !IsBattleFinished() : !IsBattleEnding(); }
  virtual bool IsGamePaused() const { return GamePaused; }

  // The tick at which a command decided now runs, allowing for its way to the other client.
  int GetExecutionGameControlTick(float timeAfter = 0) const;
  // Both count control ticks, so they stand still during a pause.
  WaitUntil WaitSeconds(float seconds) const { return WaitEndTick(Clock.GetGameControlTick(seconds)); }
  WaitUntil WaitEndTick(int endTick) const;
  // Counts steps, so it also ends before the start, in a pause and after the finish.
  WaitUntil WaitFixedSeconds(float seconds) const;

  // Logs an error and gives null for an id that neither side has.
  TeamHandler* GetTeamHandler(int teamId) const;
  TeamHandler& GetTeamHandler(TeamSide side) const;
  bool IsAllyTeam(int teamId) const { return teamId == Context.LocalUid; }

  void AddListener(GameControlListener& listener) { _listeners.push_back(&listener); }
  void RemoveListener(GameControlListener& listener) { std::erase(_listeners, &listener); }
  // The one listener that hears each event after all the others. Null removes it.
  GameControlListener* UiHandler = nullptr;

  // The arguments are taken once, by value, so that every listener hears the same even when one of them changes
  // what was passed in.
  template <class... Parameters>
  void Raise(void (GameControlListener::*event)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    // By index, because a handler may add a listener.
    for (size_t i = 0; i < _listeners.size(); ++i) (_listeners[i]->*event)(arguments...);
    if (UiHandler) (UiHandler->*event)(arguments...);
  }

  virtual void StartGame(DateTime startTime) = 0;
  // The first call decides the outcome. The battle ends when the finish has been to the room and back.
  virtual void TriggerFinishGame(TeamSide winnerSide, BattleEndType endType);
  virtual void FinishGame(TeamSide winnerSide) = 0;
  // Leaves at once, with no result and no end sequence.
  virtual void ExitGame() = 0;
  void OnGiveUp();
  virtual void OnSkipTutorial();
  void OnPlayerReleased(int uid);
  // The opponent is not coming back.
  void WinByDefault(BattleEndType endType);
  uint8_t GetHonorChestPoints(TeamSide side, TeamSide winnerSide, BattleEndType endType) const;

  void PauseGame(int disconnectedUserUid, int64_t gameEndTimeTicks);
  void ResumeGame();
  virtual void OnConnectionClosed();
  virtual void OnReconnected();
  // The disconnection dialog has gone, by its countdown or by the back key: nobody is waited for any longer.
  void OnDisconnectionDialogHidden();
  virtual void OnSyncBattle(int masterUid, int gameControlTick, std::span<const RoomMessagePtr> messages) = 0;

  virtual void OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool isDropExp);

 protected:
  virtual std::unique_ptr<TeamHandler> CreateTeamHandler(const PlayerTeamData& teamData) = 0;
  virtual bool IsPlayedByAi(const PlayerTeamData& teamData) const;
  // While the work of tick t runs, `Clock.GameControlTick` already reads t + 1.
  virtual void OnControlTick(int gameControlTick);
  virtual void OnBattleFinished();

 private:
  void Concede(TeamHandler& loser, BattleEndType endType);

  std::vector<GameControlListener*> _listeners;
  DisconnectionWatch _disconnections{*this};
  TaskScheduler _scheduler;

 public:
  // Whatever takes time in a battle runs here, and ends with it.
  TaskHost Tasks{_scheduler};
};

}  // namespace velmor
