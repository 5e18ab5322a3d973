/*
 * Keeps a unit's crowd controls and folds their rows into one merged state. A type that is added
 * or removed first changes the list, then the merged columns its row touches, and last the unit's
 * Conditions are told, whose reaction may call back into this object. Queries ignore an entry as
 * soon as it has run out, while OnControlTick takes it off the list and reports its end.
 */
#include "battle/skills/status/crowd_control_system.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "core/log.h"

namespace velmor {
namespace {

constexpr Logger kLog("CrowdControlSystem");

// The state of a unit under no crowd control.
constexpr CrowdControlState kFree;

}  // namespace

bool CrowdControlSystem::IsKnockBackCategory(CrowdControlType type) {
  // Relies on the order of the enum: no unrelated type may stand between these two.
  return type >= CrowdControlType::KnockBackAirborne && type <= CrowdControlType::GrabAirborne;
}

bool CrowdControlSystem::IsImmuneToBuildingUnit(CrowdControlType type) {
  return IsKnockBackCategory(type) || type == CrowdControlType::Stun;
}

CrowdControlData* CrowdControlSystem::Find(CrowdControlType type) const {
  for (const auto& entry : _entries) {
    if (entry->Row.Type == type) return entry.get();
  }
  return nullptr;
}

bool CrowdControlSystem::IsActive(const CrowdControlData& entry) const {
  const bool needsActor = entry.Row.Type == CrowdControlType::Taunted || entry.Row.Type == CrowdControlType::Aiming;
  if (needsActor && (!entry.Actor || entry.Actor->IsDeadOrDespawned())) return false;
  // The end tick itself is already outside: with an end of 100, the entry is active at 99 and over
  // at 100.
  return _target.Battle().Clock.GameControlTick < entry.EndTick;
}

const CrowdControlData* CrowdControlSystem::GetData(CrowdControlType type) const {
  const CrowdControlData* entry = Find(type);
  return entry && IsActive(*entry) ? entry : nullptr;
}

bool CrowdControlSystem::IsExistKnockBackCategory() const {
  return std::ranges::any_of(
      _entries, [&](const auto& entry) { return IsKnockBackCategory(entry->Row.Type) && IsActive(*entry); });
}

CrowdControlType CrowdControlSystem::GetLongestWaitCcToCastSkill() const {
  const CrowdControlData* longest = nullptr;
  for (const auto& entry : _entries) {
    if (entry->Row.IsSkillCastable || !IsActive(*entry)) continue;
    if (!longest || entry->EndTick > longest->EndTick) longest = entry.get();
  }
  return longest ? longest->Row.Type : CrowdControlType::None;
}

float CrowdControlSystem::RemainTimeOfCrowdControl(CrowdControlType type) const {
  const CrowdControlData* entry = GetData(type);
  const BattleClock& clock = _target.Battle().Clock;
  return entry ? static_cast<float>(entry->EndTick - clock.GameControlTick) * clock.FixedStep : 0;
}

float CrowdControlSystem::RemainProgressOfCrowdControl(CrowdControlType type) const {
  const CrowdControlData* entry = GetData(type);
  if (!entry) return 0;
  // After a shorter refresh, more remains than the latest application would last.
  const float remaining = RemainTimeOfCrowdControl(type);
  const float duration = entry->Description->DurationSeconds;
  // With 4 seconds left after a refresh of 2 seconds, this gives 1 until less than 2 remain, and
  // 0.5 at 1 second. A duration of 0 takes the first branch, so nothing is divided by it.
  return remaining >= duration ? 1 : remaining / duration;
}

void CrowdControlSystem::Add(const BehaviourDescCrowdControl& behaviour, const SkillArgument& argument) {
  const CrowdControlType type = behaviour.Desc ? behaviour.Desc->Type : CrowdControlType::None;
  const CrowdControlState* row = CrowdControlState::Find(type);
  if (!row) return kLog.Error("The crowd control {} has no rule and is refused.", EnumName(type));

  // One that has run out since the last tick ends properly first. Its end may run behaviours, even deadly ones.
  if (!Exists(type)) Remove(type);
  if (_target.IsDeadOrDespawned()) return;

  // Looked up after the removal above, which may have led to this type being added again. A
  // refresh brings no new row, so the merged state stays as it is.
  if (CrowdControlData* running = Find(type)) {
    Apply(*running, behaviour, argument.Actor, false);
    return _target.Conditions.OnCrowdControlUpdated();
  }

  const CrowdControlState::Animation previousAnimation = _state.AnimationType;
  _entries.push_back(std::make_unique<CrowdControlData>(*row, AttachedEffects(_target)));
  // Has to come before UpdateState: a new entry has an end tick of 0, and Merge would pass over it
  // as run out.
  Apply(*_entries.back(), behaviour, argument.Actor, true);
  UpdateState(*row);
  _target.Conditions.OnCrowdControlAdded(*behaviour.Desc, argument, previousAnimation);
}

void CrowdControlSystem::Apply(CrowdControlData& entry, const BehaviourDescCrowdControl& behaviour, UnitObject* actor,
                               bool isNew) {
  entry.Description = behaviour.Desc;
  entry.Actor = actor;

  const int endTick = _target.Battle().Clock.GetGameControlTick(behaviour.Desc->DurationSeconds);
  // A new end at 90 against a running one at 120 keeps 120, yet the description and the actor are
  // already those of the latest application.
  const bool restarts = isNew || endTick > entry.EndTick;
  if (restarts) {
    entry.EndTick = endTick;
    entry.Effects.Hide();
  }
  entry.Effects.Show(behaviour.EffectDescriptions, actor, restarts);
}

void CrowdControlSystem::Remove(CrowdControlType type) {
  const auto found = std::ranges::find(_entries, type, [](const auto& entry) { return entry->Row.Type; });
  if (found == _entries.end()) return;

  // Held here so that the row and the description stay reachable after the erase. The list must
  // lose the entry before UpdateState, or its row would still count.
  const std::unique_ptr<CrowdControlData> entry = std::move(*found);
  _entries.erase(found);
  entry->Effects.Hide();
  UpdateState(entry->Row);
  _target.Conditions.OnCrowdControlRemoved(*entry->Description);
}

// The unit's reaction to one removal may add or remove others, so each is looked up again when its turn comes.
template <class Condition>
void CrowdControlSystem::RemoveWhere(Condition condition) {
  std::vector<CrowdControlType> types;
  for (const auto& entry : _entries) {
    if (condition(*entry)) types.push_back(entry->Row.Type);
  }
  for (const CrowdControlType type : types) {
    // Tested again because a reaction may have put a fresh one of this type in its place; in a
    // tick pass that one is active and stays.
    if (const CrowdControlData* entry = Find(type); entry && condition(*entry)) Remove(type);
  }
}

void CrowdControlSystem::RemoveAll() {
  RemoveWhere([](const CrowdControlData&) { return true; });
}

void CrowdControlSystem::RemoveCategory(CrowdControlState::RemoveCategory category) {
  RemoveWhere([&](const CrowdControlData& entry) { return entry.Row.RemoveCategoryType == category; });
}

void CrowdControlSystem::OnControlTick() {
  RemoveWhere([&](const CrowdControlData& entry) { return !IsActive(entry); });
}

// Touches a column only when the row that came or went has a say in it.
template <class Value>
void CrowdControlSystem::Merge(const CrowdControlState& changed, Value CrowdControlState::* column) {
  const Value neutral = kFree.*column;
  if (changed.*column == neutral) return;

  Value merged = neutral;
  for (const auto& entry : _entries) {
    const Value value = entry->Row.*column;
    // With Taunted and Confused both running, Taunted is kept; once it is removed, a new pass
    // finds Confused. Entries that have run out but still wait for the tick do not count.
    if (value != neutral && (merged == neutral || value > merged) && IsActive(*entry)) merged = value;
  }
  _state.*column = merged;
}

void CrowdControlSystem::UpdateState(const CrowdControlState& changed) {
  using Row = CrowdControlState;
  // IsImmune and the shader are left out and keep their defaults in the merged state. A new column
  // has an effect there only once it is listed here.
  for (const auto flag : {&Row::IsGainableExp, &Row::IsForceMovable, &Row::IsSelfMovable, &Row::IsSkillCastable,
                          &Row::IsDefaultAttackable, &Row::IsForceCritical, &Row::IsInvincible, &Row::IsImmortal,
                          &Row::IsUnStoppable, &Row::IsConfused, &Row::IsSiege}) {
    Merge(changed, flag);
  }
  Merge(changed, &Row::TargetingType);
  Merge(changed, &Row::TargetableType);
  Merge(changed, &Row::AnimationType);
}

}  // namespace velmor
