/*
 * Carries a unit through its lives: built once, spawned, stepped, killed, despawned and ready to
 * be spawned again. `OnSpawn` resets what the last life left behind and puts the unit on the
 * field, and `Activate` lets it attack. `OnDead` and `StartDeadAnimation` both lead through
 * `StartDeath` to the task `ProcessDead`, which ends in `OnDespawn`. `State` is the guard
 * throughout: once it is `Dead` or `Despawned`, steps and unforced changes are refused.
 */
#include "battle/simulation/units/unit_object.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/team/team_handler.h"
#include "battle/skills/descriptions/skill_description_helper.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "battle/skills/status/status_system.h"
#include "core/math/geometry.h"
#include "core/text/strings.h"
#include "data/rows/unit.h"

namespace velmor {
namespace {

// Where a unit waits while it is off the field.
constexpr Vec3 kParkingPosition{1000, -1000, 0};
constexpr float kFirstAttackDelay = 0.5f;
constexpr float kSlowTickSeconds = 0.2f;
constexpr float kPauseSlowDownSeconds = 2;
constexpr float kSliceDelay = 2;
constexpr float kSinkDelay = 1;
constexpr float kVanishSeconds = 1;

}  // namespace

UnitObject::UnitObject(const Argument& argument, velmor::UnitObjectType type, DeathStyle deathStyle)
    : OriginalUnitId(argument.Row ? argument.Row->Id : 0),
      UnitObjectType(type),
      UnitRaceType(argument.Row ? argument.Row->UnitRaceType : UnitRaceType::None),
      CardLevel(argument.Level),
      TeamId(argument.TeamHandler.Id),
      TeamSide(argument.TeamHandler.Side),
      TeamForward(argument.TeamHandler.TeamForward),
      IsAlly(argument.TeamHandler.IsAlly),
      LogTag(fmt::format("{}-{}", TeamSide == TeamSide::PlayerLeft ? "L" : "R", OriginalUnitId)),
      ModelOffsetY(argument.ModelOffsetY),
      Position(kParkingPosition),
      Skills(std::make_shared<UnitSkillDescription>()),
      _battle(argument.TeamHandler.Battle()),
      _team(argument.TeamHandler),
      _deathStyle(deathStyle) {
  // Comes first so that the systems are built on a unit whose fields and skills are filled in.
  if (argument.Row) InitUnit(OriginalUnitId);
  InitSystems(argument.Row);
}

UnitObject::~UnitObject() = default;

void UnitObject::InitSystems(const Unit* row) {
  // Holds `this`, so the unit must stay at its address for as long as its `StatusSystem` lives.
  const auto onChanged = [this](StatusType type, float) { Conditions.OnStatusChanged(type); };
  if (row) {
    StatusSystem = std::make_unique<velmor::StatusSystem>(*row, UnitObjectType, CardLevel, _team.RuneIds, onChanged);
    MoveSystem = std::make_unique<velmor::MoveSystem>(*this);
  } else {
    // Without a row there are just these two statuses and no `MoveSystem`, which is why other
    // methods check that pointer.
    const StatusValues teamStatus{{StatusType::ManaRegenerationSpeed, 1.0f},
                                  {StatusType::ChampionManaRegenerationSpeed, 1.0f}};
    StatusSystem = std::make_unique<velmor::StatusSystem>(teamStatus, StatusValues{}, UnitObjectType, CardLevel,
                                                          _team.RuneIds, onChanged);
  }
  SkillSystem = std::make_unique<velmor::SkillSystem>(*this);
  BuffSystem = std::make_unique<velmor::BuffSystem>(*this);
  CrowdControlSystem = std::make_unique<velmor::CrowdControlSystem>(*this);
}

void UnitObject::InitUnit(int unitId) {
  const Unit& row = Unit::Table()[unitId];
  const auto skills = G::SkillDescriptionHelper().LoadUnitSkillDescMap(unitId);
  // Never left null, so `Skills` can be read without a check.
  Skills = skills ? skills : std::make_shared<UnitSkillDescription>();
  TableId = unitId;
  Scale = row.Scale;
  Radius = row.Radius * row.Scale;
  // The offset is not scaled: a height of 2, a scale of 1.5 and an offset of 0.5 give 3.5.
  Height = row.Height * row.Scale + ModelOffsetY;
  Weight = row.Weight;
  IsIgnoreWayColliderUnit = row.IsIgnoreWayCollider;
  // Takes the team's own unit out even if the row lists it, so no unit picks it as a target.
  Targeting.AttackableTypeFlag = UnionOf(row.AttackableTypes) & ~UnitObjectTypeFlag::Team;
  if (_battle.Context.PlayAlone) {
    FunctionTypes = UnionOf(row.FunctionTypes);
    CounterTypes = UnionOf(row.CounterTypes);
  }
}

void UnitObject::InitCoolOnSpawn() {
  if (!Skills->DefaultDescMap.empty()) SkillSystem->StartActionCoolTime(kDefaultAttackActionName, kFirstAttackDelay);
  for (const auto& [id, passive] : Skills->PassiveDescMap)
    SkillSystem->StartActionCoolTime(passive->Name, passive->StartCoolTime);
}

void UnitObject::OnSpawn(Vec3 position, const SkillExecutionInfo* spawnSkill, int degree) {
  // Lets a task that waited, such as a drain, notice that this is another life.
  ++Life;
  Position = position;
  LookAtDirection(degree == 0 ? TeamForward
                              : EngineUtility::GetRotatedVector3(TeamForward, static_cast<float>(degree)));
  Look.SetBodyVisible(true);
  // Comes before the unit is added and announced, so that the others find it with full `Hp` and an
  // idle state.
  ResetState();
  _battle.Units.Add(*this);
  _battle.Raise(&GameControlListener::OnUnitSpawned, TeamId, *this);
  // Stays behind `ResetState`, whose reset of the `SkillSystem` could otherwise undo these cool
  // times.
  InitCoolOnSpawn();
  Look.SetStatusBarVisible(!IsMinion(UnitObjectType));
  if (spawnSkill) Actions.ExecuteSkillAction(*spawnSkill);
}

void UnitObject::ResetState() {
  SkillSystem->Reset();
  if (MoveSystem) MoveSystem->Reset();
  // A command from an earlier life would otherwise keep its busy flag set and block the skill in
  // this one.
  Decider.ForgetPendingCommands();
  Actions.IsUsingActiveSkill = false;
  IsBattleFinish = false;
  // The team's unit has no maximum of hit points. `UpdateHp` passes it over, so it stays at 1.
  Hp = UnitObjectType == UnitObjectType::Team ? 1 : Health.MaxHp();
  // Set directly, because `SetState` refuses to bring back a despawned unit without force. It must
  // precede the animation, which is dropped for a gone unit.
  State = BasicStateType::Idle;
  Look.RefreshHpUi();
  Look.SetAnimation(State);
}

void UnitObject::Activate() {
  CanAttack = true;
  if (_battle.Context.IsMaster()) Decider.TryExecuteSpawnAction();
}

void UnitObject::FixedStep() {
  if (!IsBattleFinish && !IsDeadOrDespawned()) OnFixedStep();
}

bool UnitObject::StepConditions() {
  CrowdControlSystem->OnControlTick();
  BuffSystem->OnControlTick();
  // False when a tick has just killed the unit, so the caller can stop its step there.
  return !IsDeadOrDespawned();
}

// Only looks, and is true on the exact tick alone, whereas `TakeSlowTick` also accepts a later one
// and sets the next.
bool UnitObject::IsSlowTickDueNow() const { return _battle.Clock.GameControlTick == _updateUnitInfoTickCount; }

bool UnitObject::TakeSlowTick() {
  if (_battle.Clock.GameControlTick < _updateUnitInfoTickCount) return false;
  // Counted from the present tick, so a unit that was late takes one slow tick and does not make
  // up for those it missed.
  _updateUnitInfoTickCount = _battle.Clock.GetGameControlTick(kSlowTickSeconds);
  return true;
}

void UnitObject::SetState(BasicStateType state, bool forceSet) {
  if (IsDeadOrDespawned() && !forceSet) return;
  // Stored first, so that nothing set off by the clearing below can touch the unit again.
  State = state;
  // The clearing is for `Dead` and `Despawned`. It runs again when a dead unit is despawned, so
  // each call below must bear a second run.
  if (!IsDeadOrDespawned()) return;
  BuffSystem->OnDead();
  CrowdControlSystem->OnDead();
  Actions.CancelCurrentAction();
  if (MoveSystem) MoveSystem->Reset();
}

void UnitObject::SetStateAndAnimation(BasicStateType state) {
  SetState(state);
  Look.SetAnimation(state, state == BasicStateType::Move ? MoveSpeedMultiplier() : 1);
}

void UnitObject::OnDead(UnitObject* attacker, int attackSpellCardId, bool isDropExp, bool isDeathMotionSkip) {
  if (IsDeadOrDespawned() || UnitObjectType == UnitObjectType::Team) return;
  Look.SetStatusBarVisible(false);
  SetState(BasicStateType::Dead);
  // It may have been in the middle of a flight.
  Position.y = 0;
  // Forced, since the state is already `Dead`.
  Look.SetAnimation(isDeathMotionSkip ? BasicStateType::Idle : BasicStateType::Dead, 1, true);
  _battle.OnUnitDead(*this, attacker, attackSpellCardId, isDropExp);
  StartDeath(!isDeathMotionSkip);
}

void UnitObject::StartDeadAnimation() {
  if (IsDeadOrDespawned()) return;
  // Played before the death starts, because an unforced clip is refused once `IsDying` holds. The
  // state is not touched here and changes only in `OnDespawn`.
  Look.SetAnimation(BasicStateType::Dead);
  StartDeath(true);
}

void UnitObject::StartDeath(bool needWait) {
  OnDeathBegan();
  const Unit& row = Unit::Table()[TableId];
  for (std::string_view sound : {Trim(row.DeathSound), Trim(row.DeathVoice)}) {
    if (!sound.empty()) _battle.View.PlaySound(sound);
  }
  // A death already under way is stopped, so that two never run for one unit. `_death` is kept so
  // that `OnDespawn` can stop it as well.
  _death.Stop();
  _death = ProcessDead(needWait);
  _battle.Tasks.Start(Task(_death));
}

Task UnitObject::ProcessDead(bool needWait) {
  const GameContext& context = _battle.Context;
  if (context.IsMaster() && !context.IsReplay && Decider.TryExecutePassiveAction(TriggerEventType::Dead)) {
    // Waits while the skill is sent, pending or running. The end of the battle breaks the wait, as
    // the command might then never come back.
    co_await WaitWhile{[this] {
      return !_battle.IsBattleEnding() &&
             (Decider.IsDeadActionPending() || SkillSystem->IsPendingAction || SkillSystem->InAction());
    }};
  }
  OnDeathActionFinished();
  // With the wait, a sliced unit is gone 3 seconds after this point (2 + 1) and a sinking one
  // after 2 (1 + 1). Without it both take 1.
  if (needWait) co_await _battle.WaitFixedSeconds(_deathStyle == DeathStyle::Slice ? kSliceDelay : kSinkDelay);
  if (_deathStyle == DeathStyle::Slice) {
    _battle.View.SliceBody(*this, kVanishSeconds);
    co_await _battle.WaitFixedSeconds(kVanishSeconds);
  } else {
    co_await ProcessSink();
  }
  OnDespawn(false, 0);
}

Task UnitObject::ProcessSink() {
  const Vec3 start = Position;
  for (const ActiveTicker timer(_battle.Clock.Steps, kVanishSeconds); timer.Active();) {
    // Worked out from the start each time, so no error adds up: at a progress of 0.5 the unit is
    // half of `kUp` lower.
    Position = start - kUp * timer.Progress();
    co_await WaitForFixedStep{};
  }
}

void UnitObject::OnDespawn(bool despawnedBySkill, float gainedManaPercent) {
  // A skill can't despawn a unit that is already dead, whose own death task will do it.
  if (IsDespawned() || (despawnedBySkill && IsDeadOrDespawned()) || UnitObjectType == UnitObjectType::Team) return;
  _death.Stop();
  // Needs force, as the unit is usually `Dead` by now. It precedes the hiding of the body, so that
  // the bar is refreshed to 0.
  SetState(BasicStateType::Despawned, true);
  Conditions.RestoreOwnForm();
  Charge.HideActiveSkillActiveEffect();
  Charge.HideActiveSkillWarmUpEffect();
  Look.SetBodyVisible(false);
  OnDespawned();
  // Moved only after `OnDespawned`, which still sees where the unit stood.
  Position = kParkingPosition;
  CurrentTarget = nullptr;
  // Taken out before the event, so listeners no longer find it among the units.
  _battle.Units.Remove(*this);
  _battle.Raise(&GameControlListener::OnUnitDespawned, TeamId, *this, despawnedBySkill, gainedManaPercent);
}

void UnitObject::OnBattleFinished() {
  // Stops `FixedStep` until the next spawn clears it.
  IsBattleFinish = true;
  Actions.CancelCurrentAction();
  if (State != BasicStateType::Idle) SetStateAndAnimation(BasicStateType::Idle);
}

void UnitObject::Pause(float unitAniSpeed) {
  SkillSystem->Pause();
  // The skills pause at once, while the body is given 2 seconds to slow down to the speed passed
  // in.
  Look.View().PauseBody(*this, unitAniSpeed, kPauseSlowDownSeconds);
}

void UnitObject::Resume() {
  SkillSystem->Resume();
  Look.View().ResumeBody(*this);
}

}  // namespace velmor
