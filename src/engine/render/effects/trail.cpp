/*
 * Remembers where a node has been and draws a ribbon through those places. OnAfterFrame drops
 * points older than Time and adds one when the node has moved, so the ribbon of a resting node
 * shrinks from its tail. AddTo writes two vertices a point, from the newest to the oldest, and
 * joins each pair to the one before.
 */
#include "engine/render/effects/trail.h"

#include <algorithm>

#include "core/time/frame_time.h"
#include "engine/render/drawing/draw_list.h"

namespace velmor {

void Trail::OnEnable() {
  Painted::OnEnable();
  Clear();
}

void Trail::OnAfterFrame() {
  const float now = G::Time().Time();
  while (!_points.empty() && now - _points.back().Time > Time) _points.pop_back();
  const Vec3 position = GetNode().Position();
  if (_points.empty() || !NearlyEqual(position, _points.front().Position)) _points.push_front({position, now});
}

void Trail::AddTo(DrawList& list) {
  // A ribbon needs two points, and the age is divided by Time below.
  if (_points.size() < 2 || Time <= 0) return;
  // 0 and 1 are the previous point's vertices, 2 and 3 this one's.
  constexpr std::uint32_t kToPrevious[] = {0, 1, 3, 0, 3, 2};
  const float width = Width * GetNode().WorldScale().x;
  EffectGeometry& effects = list.Effects;
  for (std::size_t i = 0; i < _points.size(); ++i) {
    const float share = Clamp01((G::Time().Time() - _points[i].Time) / Time);
    // Taken between both neighbours, so that bends are smooth; an end uses itself and its one
    // neighbour.
    const Vec3 way = _points[i > 0 ? i - 1 : 0].Position - _points[std::min(i + 1, _points.size() - 1)].Position;
    const Vec3 across = Normalized(glm::cross(way, list.CameraAxes()[2])) * (width * (1 - share));
    const Color32 paint = Premultiply(Shade(Lerp(Color, Color2.value_or(Color.WithAlpha(0)), share), list));

    // Counted before this pair is appended, so two back is where the previous pair starts.
    if (i > 0) AppendIndices(effects.Indices, kToPrevious, effects.Vertices.Size() - 2);
    for (const float edge : {0.f, 1.f}) {
      const Vec2 uv = Texture.empty() ? SpriteUv(Sprite, {0.5f, edge}) : Vec2(share, edge);
      *effects.Vertices.Append(1) = {_points[i].Position + across * (edge - 0.5f), uv, paint};
    }
  }
  EndPiece(list, GetNode().Position());
}

void EnableTrailRenderersInChildren(Node& node) {
  for (Trail* trail : node.GetComponentsInChildren<Trail>()) {
    // Also empties a trail that is already enabled, for which OnEnable may not run again.
    trail->Clear();
    trail->SetEnabled(true);
  }
}

void DisableTrailRenderersInChildren(Node& node) {
  for (Trail* trail : node.GetComponentsInChildren<Trail>()) trail->SetEnabled(false);
}

}  // namespace velmor
