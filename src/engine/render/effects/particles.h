// Sparks, smoke and sparkles. An emitter starts afresh whenever it is enabled, so a pooled effect needs no reset. A
// particle's whole flight follows from its birth, which leaves next to nothing to do in a frame that is not drawn.
#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/drawing/effect_sprites.h"

namespace velmor {

class Particles : public Painted {
 public:
  EffectSprite Sprite = EffectSprite::Glow;

  // So many at once after the delay, then so many a second for the duration; zero is for ever.
  int Burst = 0;
  float Rate = 0;
  float Delay = 0;
  float Duration = 0;

  // Each particle draws its own value between the two numbers.
  Vec2 Life{1};
  Vec2 Speed{0};
  Vec2 Size{1};
  // In degrees a second. Particles that spin also start at any angle.
  Vec2 Spin{0};

  // Particles start within this half-extent, or on its rim, and leave within `Spread` degrees of +y...
  Vec3 Area{0};
  bool Rim = false;
  float Spread = 180;
  // ...plus this speed away from the y axis, and circle that axis at so many degrees a second.
  float Outward = 0;
  float Orbit = 0;
  float Gravity = 0;
  float Drag = 0;

  // The size at the end of its life against that at birth.
  float Grow = 1;
  // The shares of its life spent fading in and out.
  Vec2 Fade{0, 0.5f};
  // Draws it longer along its way, by the distance it covers in so many seconds.
  float Stretch = 0;
  // Lies on the ground instead of facing the camera.
  bool Flat = false;
  // Particles stay behind when the emitter moves on.
  bool World = false;

  // Multiplies the size of the particles born from now on.
  float StartSize = 1;
  // Whether the node's scale does too.
  bool FollowScale = true;

  Particles() { Blend = BlendMode::Alpha; }

  void Restart();
  int LiveCount() const { return static_cast<int>(_particles.size()); }

  void AddTo(DrawList& list) override;

  VELMOR_COMPONENT(Particles, Painted, Sprite, Burst, Rate, Delay, Duration, Life, Speed, Size, Spin, Area, Rim, Spread,
                   Outward, Orbit, Gravity, Drag, Grow, Fade, Stretch, Flat, World, StartSize, FollowScale, Restart)

 private:
  // In the emitter's own space; `Origin` and `Turn` say where that was at birth.
  struct Particle {
    float Birth;
    float Life;
    Vec3 Start;
    Vec3 Velocity;
    float Size;
    float Angle;
    float Spin;
    Vec3 Origin;
    Quat Turn;
  };

  void OnEnable() override;
  void OnAfterFrame() override;

  void Emit(float birth, Vec3 origin);
  float Between(Vec2 range);
  Vec3 DirectionWithin(float degrees);
  Vec3 PositionAt(const Particle& particle, float age, Vec3 scale) const;
  void AddParticle(const Particle& particle, Vec3 scale, DrawList& list) const;

  std::vector<Particle> _particles;
  std::minstd_rand _random;
  // Since the delay ended.
  float _time = 0;
  bool _started = false;
  int _emitted = 0;
  Vec3 _lastOrigin;
};

}  // namespace velmor
