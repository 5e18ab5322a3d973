/*
 * Filters incoming buffs, debuffs and crowd control, passes on what the unit accepts to the
 * systems that keep it, and reacts when those systems report back. Status changes go on to the
 * status system, the look and the timers. Crowd control cancels actions, steers the movement,
 * changes the target or swaps the unit's form. Several effects can hold at once, so the speed
 * factor of each steering kind is remembered and the remaining one takes over when another ends. A
 * polymorph ends in a task of its own, which `TakeForm` stops.
 */
#include "battle/simulation/units/parts/unit_conditions.h"

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/movement/move_system.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/action_behaviour.h"
#include "battle/skills/descriptions/buff_description.h"
#include "battle/skills/descriptions/crowd_control_descriptions.h"
#include "battle/skills/skill_system.h"
#include "battle/skills/status/buff_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "battle/skills/status/status_system.h"
#include "core/locale/nls.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr float kModelScaleChangeDuration = 0.5f;
constexpr int kOwnModel = 0;
constexpr int kPolymorphModel = 1;

void Announce(UnitObject& unit, const std::optional<FloatingTextDescription>& text) {
  if (text) unit.Look.ShowFloatingBuffText(Nls::Str(text->TextType));
}

template <class Kind>
BehaviourDescCrowdControl MakeCrowdControl(float durationSeconds) {
  const auto description = std::make_shared<Kind>();
  description->DurationSeconds = durationSeconds;
  BehaviourDescCrowdControl behaviour;
  behaviour.Desc = description;
  return behaviour;
}

size_t SteeringIndex(MoveStateType state) {
  // `Fear` gives 0. The states from `Fear` to `Confused` must stay together in the enum, as the
  // result indexes an array of four.
  return static_cast<size_t>(state) - static_cast<size_t>(MoveStateType::Fear);
}

}  // namespace

void UnitConditions::AddBuff(const std::shared_ptr<const BehaviourDescBuff>& buff, UnitObject& actor,
                             SkillActionType actionType, int spellCardId) {
  if (_unit.IsDeadOrDespawned()) return;
  // Asked before the buff goes in, so that only the first one is announced and a renewal stays
  // silent.
  if (!_unit.BuffSystem->HasBuff(buff->Name)) Announce(_unit, buff->FloatingTextDesc);
  _unit.BuffSystem->AddBuff(buff, actor, actionType, spellCardId);
}

void UnitConditions::AddDebuff(const std::shared_ptr<const BehaviourDescBuff>& debuff, UnitObject& actor,
                               SkillActionType actionType, int spellCardId) {
  if (_unit.IsDeadOrDespawned()) return;
  if (!_unit.BuffSystem->HasDebuff(debuff->Name)) Announce(_unit, debuff->FloatingTextDesc);
  _unit.BuffSystem->AddDebuff(debuff, actor, actionType, spellCardId);
}

void UnitConditions::AddTutorialBuff(const std::shared_ptr<const BehaviourDescBuff>& buff) {
  _unit.BuffSystem->RemoveBuff(buff->Name, true);
  // Not through `AddBuff`: a champion that is off the field gets it too.
  _unit.BuffSystem->AddBuff(buff, _unit, SkillActionType::None, kNoId, true);
}

void UnitConditions::RemoveAdvantages() {
  _unit.BuffSystem->RemoveAllBuffs(false);
  _unit.CrowdControlSystem->RemoveAdvantages();
}

void UnitConditions::RemoveDisdvantages() {
  _unit.BuffSystem->RemoveAllDebuffs(false);
  _unit.CrowdControlSystem->RemoveDisadvantages();
}

void UnitConditions::OnBuffAdded(const BehaviourDescBuff& buff, std::span<const StatusData> statusDatas) {
  // Only the normal category changes status values. The removal below uses the same category test,
  // so it doesn't ask the status system to take back what it was never given.
  if (buff.Category == BuffCategory::Normal && !statusDatas.empty())
    _unit.StatusSystem->OnBuffAdded(buff.Name, statusDatas);
  if (buff.Category == BuffCategory::ShieldHp) _unit.Look.RefreshHpUi();
}

void UnitConditions::OnBuffRemoved(const BehaviourDescBuff& buff) {
  if (buff.Category == BuffCategory::Normal && !buff.StatusChangeDatas.empty())
    _unit.StatusSystem->OnBuffRemoved(buff.Name);
  if (buff.Category == BuffCategory::ShieldHp) _unit.Look.RefreshHpUi();
}

void UnitConditions::OnDebuffAdded(const BehaviourDescBuff& debuff, std::span<const StatusData> statusDatas) {
  if (!statusDatas.empty()) _unit.StatusSystem->OnDebuffAdded(debuff.Name, statusDatas);
}

void UnitConditions::OnDebuffRemoved(const BehaviourDescBuff& debuff) {
  if (!debuff.StatusChangeDatas.empty()) _unit.StatusSystem->OnDebuffRemoved(debuff.Name);
}

void UnitConditions::OnStatusChanged(StatusType type) {
  GameController& battle = _unit.Battle();
  if (type == StatusType::MaxHp) {
    if (IsSummoner(_unit.UnitObjectType)) battle.Raise(&GameControlListener::OnChangeSummonerMaxHp, _unit.TeamId);
    _unit.Look.RefreshHpUi();
  }
  // Cool times are derived from these speeds, so the timers have to follow when a speed changes.
  if (type == StatusType::SkillChargeSpeed) _unit.SkillSystem->UpdateSkillChargeTimer();
  if (type == StatusType::AttackSpeed) _unit.SkillSystem->UpdateDefaultAttackCoolTimer();
  if (type == StatusType::ManaRegenerationSpeed)
    battle.Raise(&GameControlListener::OnChangeManaRegenSpeed, _unit.TeamId);
}

void UnitConditions::SetModelScaleOnAddBuff(float scale) {
  // Scales add up instead of multiplying: two buffs of 0.5 lead from 1 to 1.5 and 2, and taking
  // either away leads back to 1.5, whatever the order.
  _modelScale += scale;
  _unit.Look.View().ScaleModel(_unit, _modelScale, kModelScaleChangeDuration);
}

void UnitConditions::AddCrowdControl(const BehaviourDescCrowdControl& behaviour, const SkillArgument& argument) {
  if (_unit.IsDeadOrDespawned() || !behaviour.Desc) return;
  CrowdControlSystem& system = *_unit.CrowdControlSystem;
  const CrowdControlType type = behaviour.Desc->Type;
  if (IsSiegeTargetable(_unit.UnitObjectType) && system.IsImmuneToBuildingUnit(type)) return;
  // Only one push at a time: a new one is refused for as long as the earlier one lasts.
  if (system.IsKnockBackCategory(type) && system.IsExistKnockBackCategory()) return;
  // A type without a row is the system's to report and refuse.
  if (const CrowdControlState* row = CrowdControlState::Find(type)) {
    if (row->IsImmune && _unit.CcState().IsUnStoppable) return;
    // Any accepted crowd control other than an advantage or another sleep wakes the unit. This
    // comes after the refusals above, so one that is turned away lets the unit sleep on.
    const bool wakes =
        type != CrowdControlType::Sleep && row->RemoveCategoryType != CrowdControlState::RemoveCategory::Advantage;
    if (wakes) system.Remove(CrowdControlType::Sleep);
    Announce(_unit, behaviour.FloatingTextDesc);
  }
  system.Add(behaviour, argument);
}

void UnitConditions::AddImmortalCcOnTrainingMode(float seconds) {
  AddCrowdControl(MakeCrowdControl<CrowdControlDescNoneShaderChangeImmortal>(seconds), {.Actor = &_unit});
}

void UnitConditions::OnCrowdControlAdded(const CrowdControlDescription& crowdControl, const SkillArgument& argument,
                                         CrowdControlState::Animation prevAnimationType) {
  // The running action is dropped first, before the reaction below sets a new state and movement.
  OnCrowdControlUpdated();
  // Counts on the system having added only types with a row, since the lookup is dereferenced
  // unchecked here.
  const CrowdControlState& row = *CrowdControlState::Find(crowdControl.Type);
  _unit.Look.SetShaderState(row.ShaderType, true);
  const CrowdControlState::Animation animation = _unit.CcState().AnimationType;
  // The order of the animation enum serves as a rank. An equal rank takes over the steering, but
  // only a higher one changes the animation, so a second effect of the same rank doesn't restart
  // it.
  if (_unit.MoveSystem) ReactTo(crowdControl, argument, animation >= prevAnimationType);
  if (animation > prevAnimationType) _unit.Look.SetAnimationIfCcState(row.AnimationType);
}

void UnitConditions::OnCrowdControlUpdated() {
  if (_unit.CrowdControlSystem->IsSkillCancelable()) _unit.Actions.CancelCurrentAction();
}

void UnitConditions::ReactTo(const CrowdControlDescription& crowdControl, const SkillArgument& argument,
                             bool takesOver) {
  const auto steer = [&](MoveStateType state) {
    // Stored even if a higher effect holds the unit now, because `ResumeSteering` needs the factor
    // once that effect ends.
    _steeringFactors[SteeringIndex(state)] =
        dynamic_cast<const CrowdControlDescForceWalk&>(crowdControl).MoveSpeedFactor;
    if (takesOver) Steer(state);
    if (takesOver && state != MoveStateType::Confused && IsMovable(_unit.UnitObjectType))
      _unit.SetState(BasicStateType::Move);
  };
  switch (crowdControl.Type) {
    using enum CrowdControlType;
    case Confused:
      steer(MoveStateType::Confused);
      if (takesOver) _unit.Targeting.UpdateCurrentTarget(true);
      return;
    case Feared:
      return steer(MoveStateType::Fear);
    case Charged:
      return steer(MoveStateType::Charge);
    case Retreat:
      // Measured against the team's forward direction: from x = 10, with a forward of 1 and a
      // distance of 4, the retreat ends at x = 6.
      RetreatEndPositionX =
          _unit.Position.x -
          _unit.TeamForward.x * dynamic_cast<const CrowdControlDescRetreat&>(crowdControl).MinimumRetreatDistance;
      return steer(MoveStateType::Retreat);
    case KnockBackAirborne:
    case ReverseKnockBackAirborne:
    case Airborne:
    case GrabAirborne:
      return KnockBack(crowdControl, argument);
    case Sleep:
      // The first healing comes one interval after falling asleep, not at once.
      _sleepCcTickCount =
          _unit.Battle().Clock.GetGameControlTick(dynamic_cast<const CrowdControlDescSleep&>(crowdControl).TickSeconds);
      return;
    case Polymorphed:
      return TakeForm(dynamic_cast<const CrowdControlDescPolymorphed&>(crowdControl).PolymorphUnitId, kPolymorphModel);
    case Taunted:
    case Aiming:
    case Siege:
      return _unit.Targeting.UpdateCurrentTarget(false);
    default:
      return;
  }
}

void UnitConditions::OnCrowdControlRemoved(const CrowdControlDescription& crowdControl) {
  using enum CrowdControlType;
  const CrowdControlType type = crowdControl.Type;
  _unit.Look.SetShaderState(CrowdControlState::Find(type)->ShaderType, false);
  // `ReactTo` was skipped for a unit without movement, so there is no reaction to undo.
  if (!_unit.MoveSystem) return;
  if (type == Taunted || type == Aiming || type == Siege || type == Confused) _unit.Targeting.UpdateCurrentTarget(true);
  if (type == Polymorphed) {
    // The form isn't given back right here: parting behaviours and an active skill in progress
    // come first. The member keeps hold of the task so that it can be stopped.
    _polymorphEnd =
        ProcessEndPolymorph(dynamic_cast<const CrowdControlDescPolymorphed&>(crowdControl).BehaviourDescsOnCancel);
    _unit.Battle().Tasks.Start(Task(_polymorphEnd));
  }
  if (type == Sleep) _sleepCcTickCount = 0;
  // Another effect may still hold the unit in place, and steering waits until that is gone too.
  if (_unit.CcState().IsSelfMovable) ResumeSteering();
  _unit.Look.SetAnimationIfCcState(_unit.CcState().AnimationType);
}

void UnitConditions::Steer(MoveStateType state) {
  CcMoveSpeedFactor = _steeringFactors[SteeringIndex(state)];
  _unit.MoveSystem->TryChangeState(state);
}

void UnitConditions::ResumeSteering() {
  // When several effects remain, the order of these lines decides: fear, then charge, retreat and
  // confusion. With none left the factor returns to 0, which is normal speed.
  if (_unit.HasCc(CrowdControlType::Feared)) return Steer(MoveStateType::Fear);
  if (_unit.HasCc(CrowdControlType::Charged)) return Steer(MoveStateType::Charge);
  if (_unit.HasCc(CrowdControlType::Retreat)) return Steer(MoveStateType::Retreat);
  if (_unit.CcState().IsConfused) return Steer(MoveStateType::Confused);
  CcMoveSpeedFactor = 0;
}

void UnitConditions::OnMoveStateChanged(MoveStateType oldStateType) {
  // Leaving the retreat movement for whatever reason also ends its crowd control, or
  // `ResumeSteering` could send the unit back into it.
  if (oldStateType == MoveStateType::Retreat) _unit.CrowdControlSystem->Remove(CrowdControlType::Retreat);
}

void UnitConditions::KnockBack(const CrowdControlDescription& crowdControl, const SkillArgument& argument) {
  // With a grabber 5 away and a move distance of 1, a grab pulls the unit 4 along the direction
  // and leaves it 1 short of the grabber. Other pushes simply scale the direction by the distance.
  const auto& push = dynamic_cast<const CrowdControlDescForceMove&>(crowdControl);
  // A grab's direction reaches all the way to the grabber.
  const Vec3 way = push.Type == CrowdControlType::GrabAirborne
                       ? Normalized(argument.Direction) * (Magnitude(argument.Direction) - push.MoveDistance)
                       : argument.Direction * push.MoveDistance;
  _unit.MoveSystem->TryChangeState(
      MoveStateType::KnockBack,
      {.Destination = _unit.Position + way, .DurationSeconds = push.MoveDurationSeconds, .Height = push.MoveHeight});
  // The stun has its own duration, apart from that of the flight, and goes through
  // `AddCrowdControl`, so immunity can still refuse it.
  AddStunCrowdControlState(argument, push.DurationSeconds);
}

void UnitConditions::AddStunCrowdControlState(const SkillArgument& argument, float durationSeconds) {
  if (durationSeconds <= 0) return;
  BehaviourDescCrowdControl stun = MakeCrowdControl<CrowdControlDescStun>(durationSeconds);
  // The effect is given a second more than the stun itself: 3 seconds for a stun of 2.
  stun.EffectDescriptions = {std::make_shared<EffectDescription>(EffectDescription{
      .Path = "Debuff_Stun",
      .ParentType = ParentType::Target,
      .BasePositionType = BasePositionType::Target,
      .BaseDirectionType = BaseDirectionType::Target,
      .DurationSeconds = durationSeconds + 1,
  })};
  AddCrowdControl(stun, argument);
}

void UnitConditions::HealInSleep() {
  const BattleClock& clock = _unit.Battle().Clock;
  const CrowdControlData* data = _unit.CrowdControlSystem->GetData(CrowdControlType::Sleep);
  if (!data || clock.GameControlTick < _sleepCcTickCount) return;
  const auto& sleep = dynamic_cast<const CrowdControlDescSleep&>(*data->Description);
  // Counts the next interval from the current tick. With a maximum of 1000 hit points and a share
  // of 0.05, each interval heals 50.
  _sleepCcTickCount = clock.GetGameControlTick(sleep.TickSeconds);
  _unit.Health.Heal(ToInt(_unit.GetStatusValue(StatusType::MaxHp) * sleep.HealPercentage));
}

void UnitConditions::TakeForm(int unitId, int modelIndex) {
  // A return still pending from an earlier polymorph would otherwise undo the form taken now.
  _polymorphEnd.Stop();
  _unit.InitUnit(unitId);
  _unit.Look.View().ChangeModel(_unit, modelIndex);
  if (unitId == _unit.OriginalUnitId) {
    _unit.StatusSystem->OnPolyMorphReleased();
  } else {
    _unit.StatusSystem->OnPolyMorphed(unitId);
  }
  _unit.InitCoolOnSpawn();
}

Task UnitConditions::ProcessEndPolymorph(BehaviourList partingBehaviours) {
  // An active skill begun in the borrowed form is allowed to finish before that form is lost.
  co_await WaitWhile{[this] { return _unit.Actions.IsUsingActiveSkill; }};
  const SkillArgument argument{
      .Actor = &_unit, .Targets = {&_unit}, .Position = _unit.Position, .SkillActionType = SkillActionType::Active};
  for (const auto& behaviour : partingBehaviours) co_await ActionBehaviour::Start(behaviour, argument);
  TakeForm(_unit.OriginalUnitId, kOwnModel);
}

void UnitConditions::RestoreOwnForm() {
  // Acts only while the return is under way. `TakeForm` stops that task, so the behaviours it
  // hasn't reached are left out.
  if (!_polymorphEnd.IsOver()) TakeForm(_unit.OriginalUnitId, kOwnModel);
}

}  // namespace velmor
