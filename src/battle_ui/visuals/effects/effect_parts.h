// Small components for the templates of effects and shots.
#pragma once

#include "battle_ui/visuals/bodies/smooth_pose.h"
#include "engine/render/effects/particles.h"
#include "engine/render/shapes/shape.h"
#include "resources/pools/spawn_pool.h"

namespace velmor {

class AttackObject;

// Marks the particles on its node as growing with the length of a skill's effect. Give them `followScale="false"`.
class ScalableParticleSystem : public Component {
 public:
  float& StartSize() const { return GetNode().Require<Particles>().StartSize; }
};

// Tilts its node once, by up to so many degrees either way.
class RandomRotation : public Component {
 public:
  VELMOR_COMPONENT(RandomRotation, Component, RotationMaxOnXAxis, RotationMaxOnYAxis, RotationMaxOnZAxis)

  float RotationMaxOnXAxis = 0;
  float RotationMaxOnYAxis = 0;
  float RotationMaxOnZAxis = 0;

 private:
  void OnStart() override;
};

// Scrolls the texture of the shape on its node.
class UVAnimation : public Component {
 public:
  VELMOR_COMPONENT(UVAnimation, Component, Speed, AniX, InversX, AniY, InversY, TilingX, TilingY)

  // Seconds for one whole texture.
  float Speed = 1;
  bool AniX = true;
  bool InversX = false;
  bool AniY = true;
  bool InversY = false;
  float TilingX = 1;
  float TilingY = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Shape> _renderer;
  float _passTime = 0;
};

// Carries the effect of a shot or an area along with it.
class AttackObjectFollower : public Component {
 public:
  void Init(const AttackObject& object, const std::string& effectPath);
  // Sends the carrier and its effect back to their pools.
  void Despawn();

 private:
  void OnFrame() override;

  Ref<const AttackObject> _object;
  SmoothPose _pose;
  PooledRef _effect;
};

}  // namespace velmor
