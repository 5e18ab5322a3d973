/*
 * Sweeps a profile about the y axis, one quad for each stretch of the profile and each side of the
 * turn, in the body and again in the hull. Every vertex passes through Share, which gives equal
 * ones a single index. Whether an edge looks smooth or hard therefore depends on whether
 * ShadingNormal gives the faces on both sides the same normal. Turn moves the mesh out, so a Lathe
 * serves for one call.
 */
#include "engine/render/shapes/lathe.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <tuple>

namespace velmor {
namespace {

class Lathe {
 public:
  Lathe(std::span<const glm::vec2> profile, const LatheOptions& options)
      : _profile(profile),
        _options(options),
        _stretches(static_cast<int>(profile.size()) - 1),
        _step(glm::radians(options.Degrees) / static_cast<float>(options.Sides)) {}

  Mesh Turn() {
    for (int stretch = 0; stretch < _stretches; ++stretch) {
      for (int side = 0; side < _options.Sides; ++side) AddFace(stretch, side);
    }
    return std::move(_mesh);
  }

 private:
  void AddFace(int stretch, int side) {
    const glm::vec3 out = Revolve(Normal(stretch), side + 0.5f);
    // Where a stretch touches the axis two corners fall together, and AddTriangle drops the half
    // of the quad that has no area.
    _mesh.Body.AddQuad(BodyVertex(stretch, side, 0, 0), BodyVertex(stretch, side, 0, 1),
                       BodyVertex(stretch, side, 1, 1), BodyVertex(stretch, side, 1, 0), out);
    _mesh.Hull.AddQuad(HullVertex(stretch, side), HullVertex(stretch, side + 1), HullVertex(stretch + 1, side + 1),
                       HullVertex(stretch + 1, side), -out);
  }

  // The corner of a face that is `up` points along the profile and `round` steps along the turn.
  std::uint32_t BodyVertex(int stretch, int side, int up, int round) {
    const glm::vec2 point = _profile[stretch + up];
    const glm::vec2 normal = ShadingNormal(stretch, up);
    // Flat sides, and points on the axis, take the direction of the middle of their side.
    // Otherwise the normal follows the vertex's own turn, so neighbouring sides agree on it and
    // share the vertex.
    const bool midway = _options.Faceted || point.x == 0;
    const float turn = side + round;
    const glm::vec2 uv{turn / _options.Sides, point.y + 0.5f};
    return Share(_mesh.Body, _bodyIndices,
                 {Revolve(point, turn), Revolve(normal, midway ? side + 0.5f : turn), uv, uv.y});
  }

  std::uint32_t HullVertex(int point, int turn) {
    // In a whole turn the last column is the first again: with 8 sides, turn 8 becomes 0. A
    // partial turn keeps its extra column.
    if (_options.Degrees >= 360) turn %= _options.Sides;
    const int before = Neighbour(point, -1);
    // Stepping forward from point - 1 finds the stretch that starts at this point. At the end of
    // an open profile both neighbours are the same stretch, and Mitre returns its plain normal.
    const int after = Neighbour(point - 1, 1);
    glm::vec2 push = Mitre(Normal(before), Normal(after));
    // The middle of a flat side moves out less than its corners do. With four sides the half step
    // is 45 degrees, so the corners go 1.41 units out for the side to move by one.
    if (_options.Faceted) push.x /= std::cos(_step / 2);
    const bool tip = _profile[point].x == 0;
    if (tip && std::abs(push.y) > kPointed) push = {0, std::copysign(1.f, push.y)};
    return Share(_mesh.Hull, _hullIndices, {Revolve(_profile[point], turn), Revolve(push, turn)});
  }

  glm::vec2 ShadingNormal(int stretch, int up) const {
    const glm::vec2 own = Normal(stretch);
    if (_options.Faceted) return own;
    const bool pole = _profile[stretch + up].x == 0;
    // Across the axis, the neighbour is the same stretch seen on the opposite side, so its normal
    // is mirrored. A gentle slope then gets one upright normal at the pole, while a steep cone
    // keeps its own.
    const glm::vec2 other = pole ? glm::vec2(-own.x, own.y) : Normal(Neighbour(stretch, up ? 1 : -1));
    // The wall and the lid of a cylinder stand at 90 degrees: their dot product 0 is below cos 50,
    // about 0.64, so that edge stays hard.
    const bool smooth = glm::dot(own, other) > std::cos(glm::radians(_options.SmoothDegrees));
    return smooth ? glm::normalize(own + other) : own;
  }

  // Past the end of an open profile there is only the last stretch again.
  int Neighbour(int stretch, int offset) const {
    const int index = stretch + offset;
    // Closed means that the ends are exactly equal. Adding the count first keeps the index
    // positive: with 6 stretches, -1 becomes 5.
    if (_profile.front() == _profile.back()) return (index + _stretches) % _stretches;
    return glm::clamp(index, 0, _stretches - 1);
  }

  glm::vec2 Normal(int stretch) const {
    const glm::vec2 along = glm::normalize(_profile[stretch + 1] - _profile[stretch]);
    // A quarter turn clockwise, which points outwards only for a profile in counter-clockwise
    // order: a wall going up, (0,1), gives (1,0).
    return {along.y, -along.x};
  }

  // A whole turn starts half a step round, so that a flat side faces +z.
  glm::vec3 Revolve(glm::vec2 point, float turn) const {
    const float start = _options.Degrees < 360 ? -glm::radians(_options.Degrees) / 2 : _step / 2;
    const float angle = start + turn * _step;
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
  }

  using VertexKey = std::tuple<float, float, float, float, float, float, bool>;
  using VertexIndices = std::map<VertexKey, std::uint32_t>;

  static std::uint32_t Share(MeshSurface& surface, VertexIndices& indices, const MeshVertex& vertex) {
    const glm::vec3 p = vertex.Position;
    const glm::vec3 d = vertex.Direction;
    // The last column lies where the first does but has u = 1 instead of 0. Merging the two would
    // run the texture backwards across the last side.
    const bool onSeam = vertex.Uv.x == 1;
    // Floats are compared exactly, which works because neighbouring faces compute a shared corner
    // from the same inputs. The index is read before the vertex is appended, so it is the place
    // the vertex will take.
    const auto [entry, added] = indices.try_emplace({p.x, p.y, p.z, d.x, d.y, d.z, onSeam}, surface.NextIndex());
    if (added) surface.Vertices.push_back(vertex);
    return entry->second;
  }

  // A tip that is blunter than this is pushed along the axis; a sharper one opens up, to keep its outline's width.
  static constexpr float kPointed = 0.75f;

  // A view, not a copy: the points must outlive the Lathe. There must be at least two, and
  // neighbours must differ for Normal to have a direction.
  std::span<const glm::vec2> _profile;
  LatheOptions _options;
  int _stretches;
  float _step;
  Mesh _mesh;
  VertexIndices _bodyIndices;
  VertexIndices _hullIndices;
};

}  // namespace

Mesh TurnProfile(std::span<const glm::vec2> profile, const LatheOptions& options) {
  return Lathe(profile, options).Turn();
}

}  // namespace velmor
