/*
 * These components each drive their own node: one tilts it once at random, one shifts its shape's
 * texture every frame, and one keeps it on the smoothed pose of an attack object.
 */
#include "battle_ui/visuals/effects/effect_parts.h"

#include "battle/skills/attack_objects/attack_object.h"
#include "battle_ui/visuals/effects/effect_manager.h"
#include "core/log.h"
#include "core/math/random.h"
#include "core/time/frame_time.h"

namespace velmor {
namespace {

constexpr Logger kLog("UVAnimation");

Pose PoseOf(const AttackObject& object) { return {object.Position(), object.Rotation()}; }

}  // namespace

void RandomRotation::OnStart() {
  const auto upTo = [](float degrees) { return RandomUtility::GetRandomFloat(-degrees, degrees); };
  GetNode().Rotate({upTo(RotationMaxOnXAxis), upTo(RotationMaxOnYAxis), upTo(RotationMaxOnZAxis)});
}

void UVAnimation::OnCreate() {
  _renderer = GetComponent<Shape>();
  if (!_renderer) kLog.Error("_renderer is null");
}

void UVAnimation::OnFrame() {
  if (!_renderer || Speed <= 0) return;
  // Wraps at Speed: with Speed 2, 1.9 plus 0.2 gives 0.1, a share of 0.05, or 0.95 when inverted.
  _passTime = Repeat(_passTime + G::Time().DeltaTime(), Speed);
  const float share = _passTime / Speed;
  const auto offset = [share](bool moves, bool isInverse) { return !moves ? 0 : isInverse ? 1 - share : share; };
  _renderer->TextureOffset = {offset(AniX, InversX), offset(AniY, InversY)};
  _renderer->TextureScale = {TilingX, TilingY};
}

void AttackObjectFollower::Init(const AttackObject& object, const std::string& effectPath) {
  _object = &object;
  _pose.Reset(PoseOf(object));
  // Puts the carrier in place before the effect is spawned under it, so the effect does not start
  // elsewhere.
  OnFrame();
  _effect = EffectManager::SpawnEffect(effectPath, {}, &GetNode());
}

void AttackObjectFollower::Despawn() {
  // The effect goes first, since it hangs under the carrier, which returns to a pool of its own.
  _effect.Despawn();
  PooledRef(GetNode()).Despawn();
}

void AttackObjectFollower::OnFrame() {
  if (!_object) return;
  const Pose pose = _pose.Follow(PoseOf(*_object));
  GetNode().SetPosition(pose.Position);
  GetNode().SetRotation(pose.Rotation);
}

}  // namespace velmor
