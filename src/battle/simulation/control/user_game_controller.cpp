/*
 * Drives a battle at a playing client from the start dialog to the end sequence. A start runs as a
 * coroutine that waits for the agreed time, resets the clock and announces the battle; after that
 * the control ticks bring on phases and the time-out, while unit deaths bring experience, larger
 * spawn areas and the finish. Context.GameState is shared by these paths and only moves forward
 * here, so a second start or finish has no effect. The play methods check and send or reserve, and
 * OnSyncBattle replaces the queued messages with the master's list.
 */
#include "battle/simulation/control/user_game_controller.h"

#include <algorithm>

#include "battle/simulation/control/kill_experience.h"
#include "battle/simulation/team/player_team_handler.h"
#include "battle/simulation/units/kinds/unit_champion.h"
#include "battle/simulation/units/kinds/unit_structure.h"
#include "core/log.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("GameController");
constexpr float kStartDialogSeconds = 1.5f;

}  // namespace

std::unique_ptr<TeamHandler> UserGameController::CreateTeamHandler(const PlayerTeamData& teamData) {
  return std::make_unique<PlayerTeamHandler>(*this, teamData);
}

bool UserGameController::PlayChampionCard(BattleChampionCard& card, Vec3 position) {
  const TableSetScope tables(Tables);
  // False means that nothing was sent. On success only the request goes out: this method neither
  // takes the mana nor places the champion.
  if (!card.IsUseable() || !card.HasEnoughCost(MyTeamHandler->Mana.TotalChampionMana)) return false;
  MyTeamHandler->TrySendSpawnChampionMessage(card.Champion.OriginalUnitId, position);
  return true;
}

UserGameController::SpellPlay UserGameController::PlaySpellCard(BattleSpellCard& card, Vec3 position,
                                                                UnitObject* target) {
  const TableSetScope tables(Tables);
  TeamHandler& team = *MyTeamHandler;
  if (card.IsSingleTargeting() && !target) return SpellPlay::Refused;
  // A new spell replaces the reserved one, even if it is then refused for lack of mana. A
  // single-target spell without a target has already returned above and leaves the reservation as
  // it was.
  team.ClearReservedSpell();
  if (card.CanExecuteSkill(static_cast<float>(team.Mana.TotalMana))) {
    team.TrySendCastSpellCardMessage(card, position, target);
    View.PlaySound("SFX_ManaUse");
    return SpellPlay::Cast;
  }
  // Both the card and the team have to agree to a reservation; if either declines, the play is
  // refused.
  return card.CanReserve() && team.ReserveSpell(card, position, target) ? SpellPlay::Reserved : SpellPlay::Refused;
}

bool UserGameController::PlayActiveSkill(UnitObject& actor, const std::optional<Vec3>& position, UnitObject* target) {
  const TableSetScope tables(Tables);
  // One of the two aims is enough. With a target alone, a default position is sent along with it.
  if ((!position && !target) || !actor.Decider.CheckExecuteActiveAction()) return false;
  actor.Decider.SendExecuteActiveAction(position.value_or(Vec3{}), target);
  return true;
}

void UserGameController::StartGame(DateTime startTime) {
  const TableSetScope tables(Tables);
  BeginStart(startTime);
}

void UserGameController::BeginStart(std::optional<DateTime> startTime) {
  // Relies on the states being declared in order of progress, so that a running or finished battle
  // cannot be started again. The state is set before the task begins, so a second call cannot
  // start a second one.
  if (Context.GameState >= GameState::GameStarted) return;
  Context.GameState = GameState::GameStarted;
  View.ShowGameStart();
  Tasks.Start(ProcessStart(startTime));
}

// The start time is taken by value because the coroutine goes on after its caller has returned,
// and a reference could dangle after the first wait.
Task UserGameController::ProcessStart(std::optional<DateTime> startTime) {
  co_await WaitFixedSeconds(GameRule::Data().CameraWalkDurationTime);
  int dueTicks = 0;
  if (startTime) {
    // Measured after the camera's walk, so that time counts as delay too. A start 4 seconds ago
    // gives 4 seconds' worth of ticks; one still to come gives a negative number, which starts no
    // catching up, and is waited for below.
    dueTicks = Clock.ToTicks(static_cast<float>((ServiceNow() - *startTime).TotalSeconds()));
    co_await WaitUntil{[&] { return ServiceNow() >= *startTime || IsBattleFinished(); }};
  }
  // The battle may have been left during the waits. Then it must not be set back to BattleStarted,
  // though the dialog is still hidden at the end.
  if (!IsBattleFinished()) {
    // Whatever was counted during the waits is dropped, so phases and the time-out are measured
    // from this moment.
    Clock.GameControlTick = 0;
    PlayTimeSeconds = 0;
    Context.GameState = GameState::BattleStarted;
    Raise(&GameControlListener::OnBattleStarted);
    // Announces the opening phase, which OnControlTick leaves out.
    OnUpdatePhaseLevel(PhaseLevel);
    if (dueTicks > 0) Tasks.Start(ProcessCatchUp(dueTicks));
  }
  co_await WaitFixedSeconds(kStartDialogSeconds);
  View.HideGameStartDialog();
}

Task UserGameController::ProcessCatchUp(int dueTicks) {
  Clock.FixedStep = kCatchUpStep;
  // Each step waited for pays off two due ticks: 100 take 50 steps, and 101 take 51. The normal
  // step length returns only once the debt is paid.
  for (; dueTicks > 0; dueTicks -= 2) co_await WaitForFixedStep{};
  Clock.FixedStep = kFixedStep;
}

void UserGameController::OnControlTick(int gameControlTick) {
  GameController::OnControlTick(gameControlTick);
  // The base class has its turn on every tick; what follows runs once per second of ticks, and no
  // longer once the battle is ending.
  if (gameControlTick % Clock.OneSecondsTickCount() != 0 || IsBattleEnding()) return;
  // The limit itself is still played: with 180 seconds, the time-out comes when the count reads
  // 181. Only the master ends the battle; the other client stops changing phases and waits for the
  // finish.
  if (PlayTimeSeconds > Context.GameTimeOutSeconds) {
    if (Context.IsMaster()) FinishByTimeout();
    return;
  }
  // The first entry is the start of phase 1, which the battle begins in.
  const std::vector<int>& times = GameRule::Data().PhaseChangeTime;
  const auto phase = std::ranges::find(times, PlayTimeSeconds);
  // Position in the list plus one is the level: with times 0, 60 and 120, second 60 is found at
  // index 1 and starts phase 2. Seconds that are not in the list change nothing.
  if (phase != times.end() && phase != times.begin()) OnUpdatePhaseLevel(static_cast<int>(phase - times.begin()) + 1);
}

void UserGameController::OnUpdatePhaseLevel(int level) {
  PhaseLevel = static_cast<uint8_t>(level);
  Raise(&GameControlListener::OnPhaseLevelUpdated, PhaseLevel);
}

float UserGameController::CalcPhaseProgress() const {
  const std::vector<int>& times = GameRule::Data().PhaseChangeTime;
  // Levels count from 1, so the current phase starts at index PhaseLevel - 1 and the next at
  // PhaseLevel. With times 0, 60 and 180, level 2 at second 90 gives 30 / 120 = 0.25; level 3 has
  // no next entry and gives 0.
  if (PhaseLevel >= times.size()) return 0;
  const int start = times[PhaseLevel - 1];
  return static_cast<float>(PlayTimeSeconds - start) / static_cast<float>(times[PhaseLevel] - start);
}

TeamSide UserGameController::GetWinnerTeamSideOnTimerOver() const {
  const int lead = MyTeamHandler->GetAliveHonorBuildingCount() - EnemyTeamHandler->GetAliveHonorBuildingCount();
  if (lead == 0) return TeamSide::None;
  return lead > 0 ? MyTeamHandler->Side : EnemyTeamHandler->Side;
}

void UserGameController::FinishByTimeout() {
  const TeamSide winner = GetWinnerTeamSideOnTimerOver();
  // The loser's summoner has not been killed, so its death has to be started by hand. A draw has
  // no loser and skips this.
  if (winner != TeamSide::None) GetTeamHandler(OtherSide(winner)).Summoner->StartDeadAnimation();
  TriggerFinishGame(winner, BattleEndType::Timeout);
}

void UserGameController::OnUnitDead(UnitObject& dead, UnitObject* attacker, int attackSpellCardId, bool isDropExp) {
  GameController::OnUnitDead(dead, attacker, attackSpellCardId, isDropExp);
  const TeamSide killerSide = OtherSide(dead.TeamSide);
  // The side opposite the dead unit is rewarded, whoever struck the blow, so this also works
  // without an attacker.
  if (isDropExp) ShareKillExperience(GetTeamHandler(killerSide), dead, attacker);
  if (&dead == dead.Team().Summoner && Context.IsMaster()) TriggerFinishGame(killerSide, BattleEndType::SummonerDead);
  if (std::ranges::count(dead.Team().GuardTowers, &dead) > 0) {
    ExtendAreaForFallenTower(dead);
    Raise(&GameControlListener::OnGuardTowerDead);
  }
}

void UserGameController::ExtendAreaForFallenTower(const UnitObject& tower) {
  const TeamHandler& owner = tower.Team();
  ExtendAreaIndex stage = owner.GetExtendedAreaIndex(tower);
  // The fallen tower is in the list too, so it must already count as dead when this runs, or it
  // would hold its own lane.
  const auto holdsSameLane = [&](const UnitObject* other) {
    return !other->IsDeadOrDespawned() && owner.GetExtendedAreaIndex(*other) == stage;
  };
  if (std::ranges::any_of(owner.GuardTowers, holdsSameLane)) return;
  // Must follow the lane test, because the lambda reads `stage` by reference. If one tower holds
  // Up and one Down, the first to fall opens its own lane and the second opens FullExtend.
  if (std::ranges::all_of(owner.GuardTowers, &UnitObject::IsDeadOrDespawned)) stage = ExtendAreaIndex::FullExtend;

  const TeamSide gainer = OtherSide(owner.Side);
  Map.ExtendSpwanableArea(gainer, stage);
  // Shown only when the enemy lost the tower, as it is then the player's area that has grown.
  if (!owner.IsAlly && !Context.IsReplay)
    View.ShowExtendedArea(gainer, GameRule::Data().ShowExtendAreaIndicatorDuration);
}

void UserGameController::FinishGame(TeamSide winnerSide) {
  const TableSetScope tables(Tables);
  if (IsBattleFinished()) return;
  // The finish that arrives first counts, even when this client had decided otherwise or not at all.
  Context.WinnerSide = winnerSide;
  ExitGame();
  // The sequence plays at the loser's summoner. A draw takes the same branch as a defeat and shows
  // the player's own.
  View.PlayEndSequence(*(winnerSide == Context.MyTeamSide ? EnemyTeamHandler : MyTeamHandler)->Summoner);
}

// Ends the battle without touching WinnerSide; a battle with a result comes here through
// FinishGame.
void UserGameController::ExitGame() {
  const TableSetScope tables(Tables);
  if (IsBattleFinished()) return;
  Context.GameState = GameState::BattleFinished;
  OnBattleFinished();
}

// Jumps to the master's tick. Only the ticks that have a missed message are run; the rest are skipped, as there is no
// snapshot to restore and simulating them would not reproduce what the master saw.
void UserGameController::OnSyncBattle(int masterUid, int gameControlTick, std::span<const RoomMessagePtr> messages) {
  // A battle spent entirely on catching up has the most ticks that one can have.
  const int lastPossibleTick = StepClock::ToTicks(static_cast<float>(Context.LongestBattleSeconds()));
  if ((masterUid != MyTeamHandler->Id && masterUid != EnemyTeamHandler->Id) || gameControlTick > lastPossibleTick) {
    kLog.GameErrorFormat("OnSyncBattle", "Invalid battle state.", "MasterUid={} Tick={}", masterUid, gameControlTick);
    return;
  }
  Context.MasterUserUid = masterUid;

  // The map is ordered, so the missed ticks are replayed from the earliest on, and messages of one
  // tick keep the order in which they came.
  std::map<int, std::vector<RoomMessagePtr>> missed;
  std::vector<RoomMessagePtr> future;
  for (const RoomMessagePtr& message : messages) {
    // Ticks up to the current one have been run, so their messages are dropped. With this client
    // at 100 and the master at 160, a message for 100 is skipped, those for 101 to 160 are missed,
    // and one for 161 is future.
    if (!message || message->ExecutionTick <= Clock.GameControlTick) continue;
    (message->ExecutionTick > gameControlTick ? future : missed[message->ExecutionTick]).push_back(message);
  }
  // The master's list takes the place of the queue. Left in, a queued message could be carried out
  // a second time.
  Messages.ClearMessages();
  for (const auto& [tick, group] : missed) {
    // The clock moves first and the messages go out before the tick's own work, so both see the
    // tick to which they belong.
    Clock.GameControlTick = tick;
    for (const RoomMessagePtr& message : group) Messages.DispatchMessage(message);
    OnControlTick(tick);
  }
  // Never turns the clock back: a client at 170 stays there when the master reports 160.
  Clock.GameControlTick = std::max(Clock.GameControlTick, gameControlTick);
  for (const RoomMessagePtr& message : future) Messages.AddMessage(message);
  Commands.BattleSynchronized();
}

}  // namespace velmor
