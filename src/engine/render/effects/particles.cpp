/*
 * Emits particles and draws each as a quad. Enabling reseeds the generator and restarts the clock
 * at minus the delay. After each frame the clock moves on, the dead are dropped, and then the
 * burst and the steady stream are born. A particle stores only its starting values; AddTo works
 * out its place, size and colour from its age when a view asks.
 */
#include "engine/render/effects/particles.h"

#include <algorithm>
#include <cmath>

#include "core/time/frame_time.h"
#include "engine/render/drawing/draw_list.h"

namespace velmor {
namespace {

constexpr std::size_t kMostParticles = 400;
// Round the edge, the order that AppendQuad expects.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A length of zero means no ramp at all.
float Ramp(float value, float length) { return length > 0 ? Clamp01(value / length) : 1; }

}  // namespace

void Particles::OnEnable() {
  Painted::OnEnable();
  // Seeded by place in the scene's history, so that the same run gives the same picture.
  const unsigned salt = static_cast<unsigned>(GetNode().InstanceId()) * 7919u;
  // Going on from the old sequence makes each enabling differ, and the salt keeps emitters apart
  // that would otherwise start with equal generators.
  _random.seed(_random() + salt);
  Restart();
}

void Particles::Restart() {
  _particles.clear();
  _time = -Delay;
  _started = false;
  _emitted = 0;
}

void Particles::OnAfterFrame() {
  const float step = G::Time().DeltaTime();
  _time += step;
  if (_time < 0) return;
  // Done before the births, so that the dead do not count towards the limit.
  std::erase_if(_particles, [&](const Particle& particle) { return _time - particle.Birth >= particle.Life; });

  const Vec3 origin = GetNode().Position();
  if (!std::exchange(_started, true)) {
    _lastOrigin = origin;
    for (int i = 0; i < Burst; ++i) Emit(0, origin);
  }
  // At a rate of 10, a clock at 0.25 has let out three, born at 0, 0.1 and 0.2. With a rate of
  // zero the loop is not entered, so nothing is divided by it. Births that Emit turns down at the
  // limit still count and are not made up for later.
  for (const float end = Duration > 0 ? std::min(_time, Duration) : _time; _emitted < Rate * end; ++_emitted) {
    // Births are spread along the way the emitter came, or a fast shot would leave clumps.
    const float birth = std::max(static_cast<float>(_emitted) / Rate, _time - step);
    Emit(birth, Lerp(origin, _lastOrigin, step > 0 ? (_time - birth) / step : 0));
  }
  _lastOrigin = origin;
}

void Particles::Emit(float birth, Vec3 origin) {
  if (_particles.size() >= kMostParticles) return;
  Vec3 direction = DirectionWithin(180);
  const bool flatArea = Area.y == 0;
  if (flatArea || Rim) direction = Normalized(direction * Vec3(1, 0, 1));
  // A plain random reach would crowd the centre. The square root evens out a disc, and roughly the
  // cube root a ball.
  const float reach = Rim ? 1 : std::pow(Between({0, 1}), flatArea ? 0.5f : 0.33f);
  const Vec3 start = Area * (Rim ? direction + kUp * Between({-1, 1}) : direction * reach);
  const Vec3 velocity = DirectionWithin(Spread) * Between(Speed) + Normalized(direction * Vec3(1, 0, 1)) * Outward;
  // AddParticle divides by the life, so it must stay above zero.
  _particles.push_back({.Birth = birth,
                        .Life = std::max(Between(Life), kEpsilon),
                        .Start = start,
                        .Velocity = velocity,
                        .Size = Between(Size) * StartSize,
                        .Angle = Spin == Vec2(0) ? 0 : Between({0, 360}),
                        .Spin = Between(Spin),
                        .Origin = origin,
                        .Turn = GetNode().Rotation()});
}

float Particles::Between(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 Particles::DirectionWithin(float degrees) {
  // Equal steps of height cut equal areas from a sphere, so an even choice of `up` spreads
  // directions evenly. 180 degrees gives the whole sphere, 0 straight up.
  const float up = Between({std::cos(degrees * kDegToRad), 1});
  const float round = Between({0, 2 * kPi});
  const float out = std::sqrt(std::max(1 - up * up, 0.f));
  return {out * std::sin(round), up, out * std::cos(round)};
}

Vec3 Particles::PositionAt(const Particle& particle, float age, Vec3 scale) const {
  // Speed decays exponentially, so the way covered tends to Velocity / Drag: with a drag of 2, one
  // second counts as 0.43.
  const float travel = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
  Vec3 local = particle.Start + particle.Velocity * travel;
  if (Orbit != 0) local = AngleAxis(Orbit * age, kUp) * local;
  const Vec3 placed = World ? particle.Origin + particle.Turn * (local * scale) : GetNode().LocalToWorld(local);
  // Applied after the turn, so particles fall straight down however the emitter is tilted.
  return placed - kUp * (Gravity * age * age / 2 * std::abs(scale.y));
}

void Particles::AddTo(DrawList& list) {
  if (_particles.empty()) return;
  const Vec3 scale = GetNode().WorldScale();
  for (const Particle& particle : _particles) AddParticle(particle, scale, list);
  EndPiece(list, GetNode().Position());
}

void Particles::AddParticle(const Particle& particle, Vec3 scale, DrawList& list) const {
  const float age = _time - particle.Birth;
  const float share = age / particle.Life;
  const float radius = particle.Size * Lerp(1, Grow, share) * (FollowScale ? std::abs(scale.x) : 1) / 2;
  const Vec3 centre = PositionAt(particle, age, scale);
  // The age may be below zero here; the formulas then run the flight back past its birth.
  const Vec3 streak = Stretch > 0 ? centre - PositionAt(particle, age - Stretch, scale) : Vec3(0);
  if (!list.Sees(centre, 2 * radius + Magnitude(streak))) return;

  const Vec3 right = Flat ? kRight : list.CameraAxes()[0];
  const Vec3 up = Flat ? kForward : list.CameraAxes()[1];
  // Only the part of the streak that lies in the quad's plane can lengthen it.
  const Vec2 way(glm::dot(streak, right), glm::dot(streak, up));
  const float angle = (particle.Angle + particle.Spin * age) * kDegToRad;
  // Without a visible streak the spin decides; an angle of zero points along `up`.
  const Vec2 heading = IsNearlyZero(way) ? Vec2(std::sin(angle), std::cos(angle)) : Normalized(way);
  const Vec3 across = (right * heading.y - up * heading.x) * (2 * radius);
  const Vec3 along = (right * heading.x + up * heading.y) * (2 * radius + Magnitude(way));

  velmor::Color color = Lerp(Color, Color2.value_or(Color), share);
  // With a fade of (0, 0.5), a particle at 0.75 of its life has half its alpha.
  color.A *= Ramp(share, Fade.x) * Ramp(1 - share, Fade.y);
  const Color32 paint = Premultiply(Shade(color, list));
  EffectVertex* out = list.Effects.AppendQuad();
  for (const Vec2& corner : kCorners) {
    *out++ = {centre + across * (corner.x - 0.5f) + along * (corner.y - 0.5f),
              Texture.empty() ? SpriteUv(Sprite, corner) : corner, paint};
  }
}

}  // namespace velmor
