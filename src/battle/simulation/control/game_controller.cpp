/*
 * Advances a battle one step at a time and carries it from setup to the decision about its end. A
 * step runs due messages, moves the step clock, checks disconnection deadlines, then runs the
 * control tick, the units and the attack objects, and last resumes the waiting tasks. A pause
 * holds back the control tick, units and attack objects, but not the rest. Deciding the end sets a
 * trigger in the context, and later control ticks send the finish until the state says it has
 * come. `Init` has to succeed before the first `Step`.
 */
#include "battle/simulation/control/game_controller.h"

#include <algorithm>

#include "battle/simulation/control/battle_setup_check.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "battle/skills/attack_objects/attack_object_manager.h"
#include "core/guard.h"
#include "core/log.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameController");
constexpr double kOwnReconnectSeconds = 30;
constexpr uint8_t kOneTowerVictoryPoints = 2;

}  // namespace

// `Random` and `CriticalRandom` start from one seed but advance apart, so a critical roll does not
// shift the other draws.
GameController::GameController(Argument argument)
    : Tables(G::GameData().Hold()),
      Context(argument.Context),
      Channel(argument.Channel),
      View(argument.View),
      ServiceNow(std::move(argument.ServiceNow)),
      LocalSeed(argument.LocalSeed),
      Random(Context.RandomSeed),
      CriticalRandom(Context.RandomSeed),
      LocalRandom(argument.LocalSeed),
      Map(std::move(argument.Map)),
      AttackObjects(std::make_unique<AttackObjectManager>(*this)),
      Commands(*this, Channel) {}

GameController::~GameController() {
  // The waits made here read `Clock` through a captured `this`, so tasks stop while the members
  // still exist.
  Tasks.StopAll();
  // A battle whose setup was refused has not been attached.
  if (Initialized) Channel.Detach();
}

void GameController::Init() {
  const TableSetScope tables(Tables);
  CheckBattleSetup(Context, Map.Description);
  const GameRule& rule = GameRule::Data();
  Context.MaxSpellMana = rule.ManaUnitMax * rule.TotalManaBarCount;
  Context.MaxChampionMana = rule.ChampionManaUnitMax * rule.ChampionTotalManaBarCount;
  Context.GameTimeOutSeconds = rule.GameTimeOutSeconds;

  for (const PlayerTeamData& teamData : Context.TeamDatas) {
    // The vector owns the handlers through pointers, so the two raw pointers stay valid when it
    // grows.
    TeamHandler& team = *TeamHandlers.emplace_back(CreateTeamHandler(teamData));
    (IsAllyTeam(team.Id) ? MyTeamHandler : EnemyTeamHandler) = &team;
    team.Init(IsPlayedByAi(teamData));
  }
  // A loop of its own, so that both teams exist and are initialised before either base is spawned.
  for (const auto& team : TeamHandlers) team->SpawnBaseObjects();
  Initialized = true;
  Channel.Attach(*this);
}

bool GameController::IsPlayedByAi(const PlayerTeamData& teamData) const {
  // A replay's commands come from the recording, so no bot may add its own.
  if (Context.IsReplay) return false;
  return (Context.PlayAlone && !IsAllyTeam(teamData.Id)) || teamData.SessionReleased;
}

// The order here is part of the game's rules: both clients and every replay depend on it.
void GameController::Step() {
  const TableSetScope tables(Tables);
  // Before the step begins: that is where a message that arrives late runs, between two steps, so one that is due
  // runs in the same place and a replay of the one is the other.
  Messages.DispatchDueMessages();
  _scheduler.BeginFrame(Clock.FixedStep, Clock.FixedStep);
  // The usual step adds 2 and a catch-up step 1, so a wait counted here covers the same battle
  // time at either length.
  Clock.Steps.Now += StepClock::ToTicks(Clock.FixedStep);
  // Outside the pause test, because deadlines matter during a pause, and before it, because giving
  // up can lift the pause.
  _disconnections.CheckDeadlines();
  if (IsBattleStarted() && !IsGamePaused()) {
    RunGuarded("A control tick", [this] { OnControlTick(Clock.GameControlTick++); });
  }
  // Asked again, because the control tick may have changed the answer. Units also step before the
  // start and after the finish.
  if (!IsGamePaused()) {
    Units.ForEach([](UnitObject& unit) { RunGuarded("A unit's step", [&] { unit.FixedStep(); }); });
    RunGuarded("The attack objects' step", [this] {
      AttackObjects->OnFixedStep();
      AttackObjects->ResolveContacts();
    });
  }
  // Tasks are resumed during a pause too: those from `WaitSeconds` stay put because the control
  // tick does, while those from `WaitFixedSeconds` run on.
  _scheduler.ResumeAll();
}

void GameController::OnControlTick(int gameControlTick) {
  if (IsBattleFinished()) return;
  // Sent again at every tick, until one copy has come back.
  if (Context.FinishBattleTrigger) Commands.FinishGame(Context.WinnerSide, Context.BattleEndType);
  Raise(&GameControlListener::OnControlTick, gameControlTick);

  const int ticksPerSecond = Clock.OneSecondsTickCount();
  // With 30 ticks to the second, tick 0 reports 0, tick 30 reports 0 again and raises the count to
  // 1, and tick 60 reports 1.
  if (gameControlTick % ticksPerSecond == 0) {
    Raise(&GameControlListener::OnPlayTimeEachSecond, PlayTimeSeconds);
    // Without this return, tick 0 would also pass the test below and regenerate mana at the very
    // start.
    if (gameControlTick == 0) return;
    ++PlayTimeSeconds;
  }
  const int regenTicks = ToInt(GameRule::Data().ManaRegenerationTickSeconds * static_cast<float>(ticksPerSecond));
  // An interval of 0.5 s is 15 ticks at 30 a second. The lower bound of 1 keeps the remainder from
  // dividing by zero.
  if (gameControlTick % std::max(regenTicks, 1) == 0) {
    Raise(&GameControlListener::OnRegenerateManaPerRegenTick);
    Raise(&GameControlListener::OnRegenerateChampionManaPerRegenTick);
  }
}

int GameController::GetExecutionGameControlTick(float timeAfter) const {
  // Added before the conversion, so that time is truncated once: at 30 ticks a second, 0.26 s
  // twice gives 15 ticks, and 7 + 7 if converted apart.
  return Clock.GetGameControlTick(GameRule::Data().GameTickDelayTime + timeAfter);
}

WaitUntil GameController::WaitEndTick(int endTick) const {
  return {[this, endTick] { return Clock.GameControlTick >= endTick; }};
}

WaitUntil GameController::WaitFixedSeconds(float seconds) const {
  // The end is fixed when the wait is made, not when it is first tested.
  return {[this, end = Clock.Steps.Now + StepClock::ToTicks(seconds)] { return Clock.Steps.Now >= end; }};
}

TeamHandler* GameController::GetTeamHandler(int teamId) const {
  for (const auto& team : TeamHandlers) {
    if (team->Id == teamId) return team.get();
  }
  kLog.GameErrorFormat("GetTeam", "Team doesn't exist.", "TeamId={}", teamId);
  return nullptr;
}

TeamHandler& GameController::GetTeamHandler(TeamSide side) const {
  // Any side other than the local one, `None` included, gives the enemy team.
  return MyTeamHandler->Side == side ? *MyTeamHandler : *EnemyTeamHandler;
}

void GameController::OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool isDropExp) {
  Raise(&GameControlListener::OnUnitDead, dead.TeamId, dead, attacker, attackSpellCardId, isDropExp);
}

void GameController::TriggerFinishGame(TeamSide winnerSide, BattleEndType endType) {
  if (Context.FinishBattleTrigger) return;
  // Control ticks send the finish and stand still in a pause, so a paused battle could not end.
  if (GamePaused) ResumeGame();
  Context.WinnerSide = winnerSide;
  Context.FinishBattleTrigger = true;
  Context.BattleEndType = endType;
  View.FadeOutMusic(GameRule::Data().BGMFadeOutTime);
}

void GameController::OnBattleFinished() {
  Raise(&GameControlListener::OnBattleFinished);
  Field.OnBattleFinished();
}

void GameController::OnGiveUp() {
  const TableSetScope tables(Tables);
  Concede(*MyTeamHandler, BattleEndType::GiveUp);
}

void GameController::OnSkipTutorial() {
  const TableSetScope tables(Tables);
  Concede(*EnemyTeamHandler, BattleEndType::SkipTutorial);
}

void GameController::Concede(TeamHandler& loser, BattleEndType endType) {
  // Keeps a second request from playing the summoner's death again once the end is decided.
  if (IsBattleEnding()) return;
  loser.Summoner->StartDeadAnimation();
  TriggerFinishGame(OtherSide(loser.Side), endType);
}

void GameController::OnPlayerReleased(int uid) {
  Raise(&GameControlListener::OnPlayerReleased, uid);
  WinByDefault(BattleEndType::UserLeft);
}

// The finish is sent from a control tick, so a battle that is still loading has to be started to be able to end.
void GameController::WinByDefault(BattleEndType endType) {
  constexpr double kStartDelaySeconds = 3;
  // Also reached in a battle that is under way, so `StartGame` has to cope with being called
  // again.
  StartGame(ServiceNow().AddSeconds(kStartDelaySeconds));
  TriggerFinishGame(Context.MyTeamSide, endType);
}

uint8_t GameController::GetHonorChestPoints(TeamSide side, TeamSide winnerSide, BattleEndType endType) const {
  // A winner before the time-out gets the full points. Otherwise, draws included, a side gets one
  // for each honor building the other has lost, so two lost buildings give 2.
  if (side == winnerSide && endType != BattleEndType::Timeout) {
    return Context.IsOneGuardTowerMode ? kOneTowerVictoryPoints : GameRule::VictoryHonorPointMax;
  }
  return static_cast<uint8_t>(GetTeamHandler(OtherSide(side)).GetDeadOrDespawnedHonorBuildingCount());
}

void GameController::PauseGame(int disconnectedUserUid, int64_t gameEndTimeTicks) {
  const TableSetScope tables(Tables);
  // A second player dropping out adds a deadline without announcing the pause again.
  if (!GamePaused) {
    GamePaused = true;
    Raise(&GameControlListener::OnGamePaused, disconnectedUserUid, gameEndTimeTicks);
  }
  _disconnections.Add(disconnectedUserUid, gameEndTimeTicks);
}

void GameController::ResumeGame() {
  const TableSetScope tables(Tables);
  // Cleared before the listeners are told, so they already find `GamePaused` false. Everyone still
  // waited for is then dropped from the list.
  GamePaused = false;
  Raise(&GameControlListener::OnGameResumed);
  _disconnections.Clear();
}

void GameController::OnConnectionClosed() {
  if (!IsBattleFinished()) PauseGame(Context.LocalUid, ServiceNow().AddSeconds(kOwnReconnectSeconds).Ticks);
}

// The battle stays paused until the server says that it goes on. Once its end has been decided that word is no longer
// heard, and the end, which goes out again at every tick, has to be sent.
void GameController::OnReconnected() {
  _disconnections.Remove(Context.LocalUid);
  // The local player is off the list by now, so `IsWaiting` speaks of the others. While one is
  // away, the pause stays.
  if (GamePaused && Context.FinishBattleTrigger && !_disconnections.IsWaiting()) ResumeGame();
}

void GameController::OnDisconnectionDialogHidden() {
  // Giving up can decide the battle, which reads `GameRule`, and this call arrives outside `Step`
  // and its scope.
  const TableSetScope tables(Tables);
  _disconnections.OnDialogHidden();
}

}  // namespace velmor
