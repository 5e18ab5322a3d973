/*
 * Carries an attack object from launch to its end, moving it, finding what it touches and starting
 * the behaviours that its description attaches to hits and to its end. `OnFixedStep` handles
 * flight and lifetime, while `ResolveContacts` handles the map and then the units. The list of
 * units already hit ties the steps together: it prevents a second hit on the same unit, counts
 * towards the limit and sets the power of chained hits. Time, flight, an obstacle or the last hit
 * can each end the object, and all of them go through `Destroy`, which acts once.
 */
#include "battle/skills/attack_objects/attack_object.h"

#include <algorithm>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/behaviours/action_behaviour.h"
#include "battle/skills/skill_effects.h"
#include "battle/skills/status/buff_system.h"
#include "core/math/geometry.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr float kHitEffectSeconds = 0.5f;
constexpr float kDespawnEffectSeconds = 5;

bool Contains(const UnitList& units, const UnitObject& unit) { return std::ranges::find(units, &unit) != units.end(); }

// Without the enemy flag an object meets its own side, even when it has no flag at all.
bool MeetsSide(TargetSideTypeFlag sides, bool isOwnSide) {
  const bool meetsEnemies = HasFlag(sides, TargetSideTypeFlag::Enemy);
  return isOwnSide ? !meetsEnemies || HasFlag(sides, TargetSideTypeFlag::Ally) : meetsEnemies;
}

// Hits of any category other than these two cannot be ignored.
bool TryIgnoring(UnitObject& unit, HitCategory category) {
  if (category == HitCategory::DefaultAttack) return unit.BuffSystem->TryIgnoringDefaultAttack();
  return category == HitCategory::IgnorableSkill && unit.BuffSystem->TryIgnoringSkill();
}

}  // namespace

bool CheckTargetInAngle(const UnitObject& unit, Vec3 origin, float halfAngle, Vec3 direction) {
  // A half angle of 0 or less means the full circle. A sphere angle of 90 arrives here as 45, and
  // a unit exactly 45 degrees off still counts.
  return halfAngle <= 0 || Angle(direction, EngineUtility::GetDirection(origin, unit.Position)) <= halfAngle;
}

// The flight and the destroy tick are computed through `Desc()` and `Battle()`, which read
// `_description` and `_launchedBy`. Those two members must therefore be declared before the
// others.
AttackObject::AttackObject(int id, std::shared_ptr<const BehaviourDescSpawnAttackObject> description,
                           const AttackObjectLaunch& launch, const SkillArgument& argument)
    : Id(id),
      _description(std::move(description)),
      _launchedBy(argument),
      _flight(Desc(), launch, *argument.Actor, argument.FirstTarget()),
      _attackDirection(_flight.Forward()),
      _destroyTick(Battle().Clock.GetGameControlTick(GetAdjustedDuration(Desc()))) {
  // The flight has already taken its first target from the caller's argument, so clearing this
  // copy does not affect its course. A chain left without targets ends at its first hit.
  if (!_description->UseDeterminedTargets) _launchedBy.Targets.clear();
  if (GameRule::Data().UseEffects && !Desc().EffectPathOnSpawn.empty()) {
    Battle().View.ShowAttackObject(
        *this, GetTeamEffectPath(Desc().EffectPathOnSpawn, Desc().EffectPathOnSpawnUseTeamColor, *argument.Actor));
  }
  PlaySound(Desc().SoundNameOnSpawn);
}

GameController& AttackObject::Battle() const { return _launchedBy.Actor->Battle(); }

float AttackObject::GetAdjustedDuration(const AttackObjectDescription& description) {
  // The object must last long enough for all its hits: with a duration of 2 seconds, 5 collisions
  // and a delay of 0.5, it gets 2.5 seconds.
  return std::max(description.DurationSeconds,
                  static_cast<float>(description.DestroyAfterNTimesCollision) * description.CollisionDelayTime);
}

float AttackObject::PowerRate() const {
  const float rate = Desc().ChainPowerRate == 0 ? 1 : Desc().ChainPowerRate;
  // The change is linear in the number of earlier hits: a rate of 1.2 gives 1, 1.2 and 1.4 for the
  // first three units. The unit being hit must already be in the list, or the first hit would not
  // come out at 1. A rate of 0 in the description means no change.
  return (rate - 1) * static_cast<float>(std::ssize(_collidedUnits) - 1) + 1;
}

void AttackObject::OnFixedStep() {
  if (_isDestroyed) return;
  const GameController& battle = Battle();
  const bool isOver = battle.IsBattleFinished() || battle.Clock.GameControlTick >= _destroyTick;
  // Once the object is over, the flight is not advanced any more, so it ends where the previous
  // step left it.
  if (isOver || !_flight.Advance(battle.Clock.FixedStep)) Destroy(Position());
}

AttackObject::Shape AttackObject::GetShape() const {
  if (Desc().AttackObjectType == AttackObjectType::Sphere) return SphereShape{Position(), Desc().SphereRadius};
  return OrientedBox{Position(), Desc().BoxSize, Rotation()};
}

bool AttackObject::HasHit(const UnitObject& unit) const { return Contains(_collidedUnits, unit); }

// Whether the unit can be targeted at the moment is not asked here but just before the hit, since
// earlier hits in the same step may change it.
bool AttackObject::IsValidTarget(const UnitObject& unit) const {
  if (_description->UseDeterminedTargets && !Contains(_launchedBy.Targets, unit)) return false;
  if (!MeetsSide(_launchedBy.TargetSideTypeFlag, unit.TeamSide == _launchedBy.Actor->TeamSide)) return false;
  if (!IsBelongTo(unit.UnitObjectType, _launchedBy.TargetObjectTypeFlag & UnitObjectTypeFlag::All) || HasHit(unit))
    return false;

  return Desc().AttackObjectType != AttackObjectType::Sphere ||
         CheckTargetInAngle(unit, Position(), Desc().SphereAngle * 0.5f, _attackDirection);
}

void AttackObject::ResolveContacts(UnitList& scratch) {
  if (_isDestroyed) return;
  const Shape shape = GetShape();
  if (Desc().CollisionTargetType != CollisionTargetType::UnitOnly) TouchMap(shape);
  if (Desc().CollisionTargetType == CollisionTargetType::MapOnly || !CanCollide()) return;

  // Gathered first, because a hit can spawn and despawn units.
  scratch.clear();
  for (UnitObject* unit : Battle().Units.All()) {
    const auto touches = [&](const auto& solid) { return Overlaps(solid, unit->Collider()); };
    if (IsValidTarget(*unit) && std::visit(touches, shape)) scratch.push_back(unit);
  }
  for (UnitObject* unit : scratch) {
    // Asked again before each hit, because the one before may have ended the object or changed
    // whether it can collide.
    if (!CanCollide()) break;
    const auto nearest = [&](const auto& solid) { return ClosestPoint(solid, unit->Position); };
    if (unit->IsTargetable()) Hit(*unit, std::visit(nearest, shape));
  }
}

// Unlike a unit, a map object reacts only when the contact begins.
void AttackObject::TouchMap(const Shape& shape) {
  const bool endsOnMap =
      Desc().CollisionTargetType == CollisionTargetType::MapOnly && Desc().DestroyAfterNTimesCollision >= 1;
  // With neither an end nor an effect to come of a contact, the walk over the obstacles is
  // skipped.
  if (!endsOnMap && _description->HitDesc.HitEffectPath.empty()) return;

  const std::vector<OrientedBox>& obstacles = Battle().Map.Description.MapObjectColliders;
  // Takes last step's contacts and leaves an empty list to be filled anew. The indices are added
  // in ascending order, which the binary search below relies on. If 2 and 5 were touched before
  // and 2 and 7 are now, only 7 reacts, and 5 can react again later.
  const std::vector<size_t> touchedBefore = std::exchange(_touchedMapObjects, {});
  for (size_t i = 0; i < obstacles.size() && !_isDestroyed; ++i) {
    if (!std::visit([&](const auto& solid) { return Overlaps(solid, obstacles[i]); }, shape)) continue;
    _touchedMapObjects.push_back(i);
    if (std::ranges::binary_search(touchedBefore, i)) continue;

    const auto nearest = [&](const auto& solid) { return ClosestPointOnBounds(solid, obstacles[i].Center); };
    const Vec3 hitPosition = std::visit(nearest, shape);
    ShowHitEffect(hitPosition);
    if (endsOnMap) Destroy(hitPosition);
  }
}

void AttackObject::Hit(UnitObject& unit, Vec3 hitPosition) {
  // Counted before anything else, because `PowerRate` reads the count and because an ignored hit
  // uses up the object just the same. On the last hit this also means that the behaviours for the
  // object's end start before those for the collision.
  OnCollision(unit, hitPosition);
  const HitDescription& hit = _description->HitDesc;
  if (TryIgnoring(unit, hit.HitCategory)) return;

  SkillArgument argument = MakeArgument(_description->BasePositionTypeOnCollision, hitPosition);
  // The behaviours act on this one unit, not on the list the object was launched with.
  argument.Targets = {&unit};
  argument.Direction = Desc().AttackObjectType == AttackObjectType::Sphere
                           ? EngineUtility::GetDirection(Position(), unit.Position)
                           : EngineUtility::GetDirectionX(Position(), unit.Position);
  argument.SkillActionType = _launchedBy.SkillActionType;
  argument.PowerRate = PowerRate();

  if (hit.HitCategory == HitCategory::DefaultAttack) argument.Actor->CurrentDefaultHitTarget = &unit;
  PlaySound(hit.HitSoundPath);
  ShowHitEffect(hitPosition);
  ActionBehaviour::StartAll(_description->BehaviourDescsOnCollision, std::move(argument));
}

bool AttackObject::HasHitsLeft() const {
  const int limit = Desc().DestroyAfterNTimesCollision;
  // A limit below 1 means that the number of hits does not end the object. A chain also ends when
  // it has hit as many units as it has targets: with 3 targets and a limit of 5, it ends at the
  // third.
  if (limit >= 1 && std::ssize(_collidedUnits) >= limit) return false;
  return Desc().AttackObjectType != AttackObjectType::Chain || _collidedUnits.size() < _launchedBy.Targets.size();
}

void AttackObject::OnCollision(UnitObject& unit, Vec3 hitPosition) {
  _collidedUnits.push_back(&unit);
  if (!HasHitsLeft()) return Destroy(hitPosition);

  const bool pauses = Desc().DestroyAfterNTimesCollision >= 1 && Desc().CollisionDelayTime > 0;
  // A chain starts the task even without a delay, because the jump to its next target happens
  // there.
  if (pauses || Desc().AttackObjectType == AttackObjectType::Chain) Battle().Tasks.Start(ProcessColliderPause());
}

Task AttackObject::ProcessColliderPause() {
  _isColliderReady = false;
  co_await Battle().WaitSeconds(Desc().CollisionDelayTime);
  _isColliderReady = true;
  if (Desc().AttackObjectType == AttackObjectType::Chain) JumpToNextTarget();
}

void AttackObject::JumpToNextTarget() {
  for (const UnitObject* target : _launchedBy.Targets) {
    // Takes the first target in list order that is neither hit nor untargetable, whatever its
    // distance. When none is left, the chain ends where it is.
    if (!HasHit(*target) && target->IsTargetable()) return _flight.HeadFor(*target);
  }
  Destroy(Position());
}

void AttackObject::Destroy(Vec3 position) {
  // The flag is set before any behaviour starts, so a call that comes back here during the work
  // below returns at once.
  if (std::exchange(_isDestroyed, true)) return;

  // Affects the behaviours that start from the hit position. The despawn effect below is shown at
  // the object's own position instead.
  if (Desc().CollisionTargetType == CollisionTargetType::MapOnly) position.y = 0;
  for (const auto& behaviour : _description->BehaviourDescsOnDestroyed) {
    SkillArgument argument = MakeArgument(_description->BasePositionTypeOnDestroyed, position);
    argument.Direction = _flight.Forward();
    static_cast<void>(ActionBehaviour::Start(behaviour, std::move(argument)));
  }

  BattleView& view = Battle().View;
  if (GameRule::Data().UseEffects && !Desc().EffectPathOnDespawn.empty()) {
    const std::string path =
        GetTeamEffectPath(Desc().EffectPathOnDespawn, Desc().EffectPathOnDespawnUseTeamColor, *_launchedBy.Actor);
    view.ShowEffect(path, Position(), kDespawnEffectSeconds, 0);
  }
  PlaySound(Desc().SoundNameOnDespawn);
  view.HideAttackObject(*this);
}

// Passes on what the launch fixed: the actor, the buff values, the spell card and the target
// flags. Targets, direction, action type and power rate are left at their defaults, so the caller
// sets those it needs.
SkillArgument AttackObject::MakeArgument(ColliderBasePositionType base, Vec3 hitPosition) const {
  return {.Actor = _launchedBy.Actor,
          .Position = base == ColliderBasePositionType::ColliderBasePosition ? Position() : hitPosition,
          .StatusDataOnBuffActionTime = _launchedBy.StatusDataOnBuffActionTime,
          .BuffActionMultiplier = _launchedBy.BuffActionMultiplier,
          .SpellCardId = _launchedBy.SpellCardId,
          .TargetSideTypeFlag = _launchedBy.TargetSideTypeFlag,
          .TargetObjectTypeFlag = _launchedBy.TargetObjectTypeFlag};
}

void AttackObject::ShowHitEffect(Vec3 hitPosition) const {
  const std::string& path = _description->HitDesc.HitEffectPath;
  if (GameRule::Data().UseEffects && !path.empty()) Battle().View.ShowEffect(path, hitPosition, kHitEffectSeconds, 0);
}

void AttackObject::PlaySound(const std::string& name) const {
  if (!name.empty()) Battle().View.PlaySound(name);
}

}  // namespace velmor
