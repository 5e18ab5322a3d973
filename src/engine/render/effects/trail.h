// A ribbon along the way its node has lately come, facing the camera and narrowing to nothing. It is cleared whenever
// it is enabled, so a pooled shot draws no streak from where it last flew.
#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/drawing/effect_sprites.h"

namespace velmor {

class Trail : public Painted {
 public:
  // How many seconds of the way it shows.
  float Time = 0.3f;
  float Width = 0.5f;
  // Its cross-section is the middle of this sprite: Glow has soft edges, Square hard ones.
  EffectSprite Sprite = EffectSprite::Square;

  Trail() { Blend = BlendMode::Alpha; }

  void Clear() { _points.clear(); }

  void AddTo(DrawList& list) override;

  VELMOR_COMPONENT(Trail, Painted, Time, Width, Sprite, Clear)

 private:
  struct Point {
    Vec3 Position;
    float Time;
  };

  void OnEnable() override;
  void OnAfterFrame() override;

  // Newest first.
  std::deque<Point> _points;
};

// Both reach the trails on the node and its active descendants.
void EnableTrailRenderersInChildren(Node& node);
void DisableTrailRenderersInChildren(Node& node);

}  // namespace velmor
