/*
 * Init takes the description and the anchors, works out the last tick and places the node; after
 * each frame the effect is then either despawned or advanced. `_description` doubles as the sign
 * of being in use: Init sets it, OnDisable clears it, and without it Despawn and the frame step do
 * nothing. A setting that cannot be followed is thrown as an EffectFault from the placing, facing
 * or scaling code, and DespawnOnFault turns it into a log entry and a despawn.
 */
#include "battle_ui/visuals/effects/effect_component.h"

#include <fmt/format.h>

#include "battle/simulation/control/game_controller.h"
#include "battle/simulation/units/unit_object.h"
#include "battle/skills/descriptions/presentation_descriptions.h"
#include "battle_ui/visuals/bodies/unit_body.h"
#include "battle_ui/visuals/effects/effect_parts.h"
#include "core/log.h"
#include "core/math/geometry.h"
#include "core/time/frame_time.h"
#include "data/rows/unit.h"
#include "engine/render/effects/trail.h"
#include "engine/scene/hierarchy.h"

namespace velmor {
namespace {

constexpr Logger kLog("EffectComponent");
// Goes into the text of an error that is found after the start.
constexpr std::string_view kUpdating = " update";

struct EffectFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `stage` is empty at the start and kUpdating later, so a target lost on the way reads "ScaleType
// update target not exists".
Vec3 TargetPosition(const UnitAnchor& target, std::string_view setting, std::string_view stage) {
  if (!target) throw EffectFault(fmt::format("{}{} target not exists", setting, stage));
  return target.Position();
}

// Offsets are written for an effect that looks along kForward, and this turns them to the way it
// really looks.
Vec3 TurnedTowards(Vec3 forward, Vec3 offset) { return FromToRotation(kForward, forward) * offset; }

}  // namespace

void EffectComponent::Init(const SkillEffect& effect, UnitAnchor actor, UnitAnchor target) {
  _description = effect.Description;
  _actor = actor;
  _target = target;
  _position = effect.Position;
  if (_description->DurationSeconds <= 0) {
    kLog.GameErrorFormat("Init", "Duration can't be 0", "Name={0}", GetNode().Name);
    // This works only because `_description` is set above: Despawn ignores an effect without one.
    return Despawn();
  }
  // The actor's unit must exist here, as its battle's clock turns the duration into ticks.
  _destroyTickCount = _actor.Unit->Battle().Clock.GetGameControlTick(_description->DurationSeconds);
  for (auto* particles : GetNode().GetComponentsInChildren<ScalableParticleSystem>()) {
    // The sizes are noted before the first Rescale, which multiplies them, so that OnDisable can
    // put them back.
    _particleSizes.emplace_back(particles, particles->StartSize());
  }
  DespawnOnFault("Init", [&] { Place(effect); });
}

void EffectComponent::DespawnOnFault(std::string_view function, const std::function<void()>& work) {
  try {
    work();
  } catch (const EffectFault& fault) {
    kLog.GameErrorFormat(function, fault.what(), "Name={0}", GetNode().Name);
    Despawn();
  }
}

void EffectComponent::Despawn() {
  if (Initialized()) PooledRef(GetNode()).Despawn();
}

void EffectComponent::OnDisable() {
  // The exchange also empties the list, so the next Init does not add to old entries.
  for (const auto& [particles, size] : std::exchange(_particleSizes, {})) {
    if (particles) particles->StartSize() = size;
  }
  _description = nullptr;
  _actor = _target = _parent = {};
}

void EffectComponent::Place(const SkillEffect& effect) {
  const ParentType parentType = _description->ParentType;
  // For None this picks the target, but the test below keeps it from being used. A parent that has
  // gone leaves the effect standing free.
  const UnitAnchor& parent = parentType == ParentType::Actor ? _actor : _target;
  if (parentType != ParentType::None && parent) {
    HangOn(parent);
  } else {
    StandFree(effect);
  }
  // Scaling comes after placing, because the reaching scales are measured from the node's
  // position.
  Rescale({});
  // Cleared last, so that no trail is drawn from where the node was before.
  for (Trail* trail : GetNode().GetComponentsInChildren<Trail>()) trail->Clear();
}

void EffectComponent::StandFree(const SkillEffect& effect) {
  const Vec3 base = BasePosition();
  // Facing comes first, because the offset below is turned by the node's forward. An offset given
  // with the effect goes before the description's.
  Face(base, effect.Direction, {});
  GetNode().SetPosition(base + TurnedTowards(GetNode().Forward(), effect.Offset.value_or(_description->Offset)));
}

// A bone that the body lacks counts as none.
void EffectComponent::HangOn(const UnitAnchor& parent) {
  const std::string& boneName = _description->BoneName;
  Node* bone = parent.Body && !boneName.empty() ? FindChild(parent.Body->SelectedModel().GetNode(), boneName) : nullptr;
  if (bone && bone->ActiveInHierarchy()) {
    // As a child of the bone it moves by itself, so `_parent` stays empty and Advance does not
    // carry it.
    GetNode().SetParent(bone, false);
    GetNode().SetLocalPosition(_description->Offset);
    return;
  }
  // Without a usable bone the node is not attached: Advance moves it after the anchor, offset
  // included. The facing is taken once, here, unless RotateOnUpdate is set.
  _parent = parent;
  GetNode().SetPosition(parent.Position());
  GetNode().SetForward(parent.Forward());
}

Vec3 EffectComponent::BasePosition() const {
  switch (_description->BasePositionType) {
    case BasePositionType::Position:
      return _position;
    case BasePositionType::Actor:
      return _actor.Position();
    case BasePositionType::Target:
      return TargetPosition(_target, "BasePositionType", {});
    case BasePositionType::None:
      break;
  }
  throw EffectFault("BasePositionType is out of range");
}

void EffectComponent::Face(Vec3 from, Vec3 givenDirection, std::string_view stage) {
  using enum BaseDirectionType;
  const BaseDirectionType type = _description->BaseDirectionType;
  if (type == None) return;
  // Kept by the types not named below. It is the effect's own direction at the start and the
  // node's forward on updates, so there a Rotation turns the node further each frame.
  Vec3 direction = givenDirection;
  if (type == Forward) direction = _actor.Forward();
  if (type == TeamForward) direction = _actor.Unit->TeamForward;
  if (type == Actor || type == Target) {
    const Vec3 aim = type == Actor ? _actor.Position() : TargetPosition(_target, "BaseDirectionType", stage);
    direction = Normalized(aim - from);
    // An aim at the very spot where the effect stands gives no direction, so the team's forward
    // stands in.
    if (IsNearlyZero(direction)) direction = _actor.Unit->TeamForward;
  }
  const Vec3 turn = _description->Rotation;
  const Vec3 facing = FromEuler(turn) * Normalized(direction);
  if (IsNearlyZero(facing)) {
    const Unit* row = Unit::Table().TryGet(_actor.Unit->TableId);
    kLog.GameErrorFormat(
        "Init", "Look rotation zero.",
        "TableId={0}, BaseDirectionType={1}, Rotation=({2}, {3}, {4}), baseDirection=(0, 0, 0), Path={5}",
        row ? row->Name : _actor.Unit->LogTag, EnumName(type), turn.x, turn.y, turn.z, _description->Path);
  }
  GetNode().SetRotation(LookRotation(facing));
}

void EffectComponent::Rescale(std::string_view stage) {
  // Stretches along z only: an end at distance 7 gives (1, 1, 7), and a start size of 0.5 then
  // becomes 3.5.
  const auto reaching = [this](Vec3 end) { return Vec3(1, 1, EngineUtility::GetDistance(GetNode().Position(), end)); };
  Vec3 scale(_description->Scale);
  switch (_description->ScaleType) {
    case ScaleType::Fixed:
      break;
    case ScaleType::ToActor:
      scale = reaching(_actor.Position());
      break;
    case ScaleType::ToTarget:
      scale = reaching(TargetPosition(_target, "ScaleType", stage));
      break;
    case ScaleType::ToPosition:
      scale = reaching(_position);
      break;
    case ScaleType::None:
      throw EffectFault("ScaleType is out of range");
  }
  GetNode().SetLocalScale(scale);
  // Always worked out from the noted size, so repeated updates do not multiply up.
  for (const auto& [particles, size] : _particleSizes) particles->StartSize() = size * scale.z;
}

void EffectComponent::OnAfterFrame() {
  if (!Initialized()) return;
  // Tested before advancing, since Face and others read the actor's unit, and a gone actor counts
  // as over.
  if (IsOver()) return Despawn();
  DespawnOnFault("Update", [this] { Advance(); });
}

void EffectComponent::Advance() {
  Node& node = GetNode();
  if (_parent) {
    node.SetPosition(_parent.Position() + TurnedTowards(_parent.Forward(), _description->Offset));
  } else if (_description->MoveSpeed != 0) {
    // A frame counts for one second at most, so after a stall of 2.5 seconds the effect moves by
    // MoveSpeed once.
    node.SetPosition(node.Position() + node.Forward() * _description->MoveSpeed * Clamp01(G::Time().DeltaTime()));
  }
  // Both follow the move, as they measure from the new position.
  if (_description->RotateOnUpdate) Face(node.Position(), node.Forward(), kUpdating);
  if (_description->ScaleOnUpdate) Rescale(kUpdating);
}

bool EffectComponent::IsOver() const {
  if (!_actor) return true;
  const GameController& battle = _actor.Unit->Battle();
  return battle.IsBattleFinished() || battle.Clock.GameControlTick >= _destroyTickCount;
}

}  // namespace velmor
