/*
 * Flattens the node trees of the canvases into one list of entries, each with the state it
 * inherited and a range of clip planes, then draws from it or looks up the node under a point.
 * `Build` visits each canvas depth first, a node before its children, and sorts the result by
 * sorting order. `Draw` and `HitTest` both read the planes through `ClipOf`. The entries hold
 * plain pointers to components, so the list must be built again before use once any of those is
 * destroyed.
 */
#include "engine/canvas/display_list.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/canvas/drawing/painter.h"
#include "engine/render/stage.h"
#include "engine/system/screen.h"

namespace velmor {
namespace {

// The origin is the middle of the screen, so the first plane keeps the points where x + Width / 2
// is not negative, those right of the left edge.
constexpr Vec4 kScreenEdges[]{{1, 0, 0, Screen::Width / 2},
                              {-1, 0, 0, Screen::Width / 2},
                              {0, 1, 0, Screen::Height / 2},
                              {0, -1, 0, Screen::Height / 2}};

// The pixels that a screen canvas's upright masks leave. Solid shapes cannot be cut like flat ones.
std::optional<glm::ivec4> ScissorFor(std::span<const Vec4> planes, const View& view) {
  if (planes.empty()) return std::nullopt;
  Vec2 low = -Screen::Size / 2.f;
  Vec2 high = Screen::Size / 2.f;
  // A plane (1, 0, 0, 100) keeps x >= -100 and raises `low`; (-1, 0, 0, 50) keeps x <= 50 and
  // lowers `high`, leaving 150 units. Planes that face neither way along an axis change nothing.
  for (const Vec4& plane : planes) {
    for (const int axis : {0, 1}) {
      if (NearlyEqual(plane[axis], 1)) low[axis] = std::max(low[axis], -plane.w);
      if (NearlyEqual(plane[axis], -1)) high[axis] = std::min(high[axis], plane.w);
    }
  }
  const Vec2 pixelsPerUnit = Vec2(view.PixelSize) / Screen::Size;
  // Masks that do not overlap leave `high` below `low`; the size is then held at 0 instead of
  // going negative.
  return glm::ivec4(glm::round(CanvasToScreen({low, 0}) * pixelsPerUnit),
                    glm::round(glm::max(high - low, 0.f) * pixelsPerUnit));
}

enum class Kind { Flat, Solid, Canvas, Other };

// What the list makes of a component depends on its class alone. The list is built anew every frame, and a search of
// every component's class tree each time cost more than all the rest of the building.
Kind KindOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Kind> kinds;
  // `typeid` of a reference gives the object's own class, so the casts below run once for each
  // class.
  auto found = kinds.find(&typeid(component));
  if (found == kinds.end()) {
    const Kind kind = dynamic_cast<const CanvasComponent*>(&component) ? Kind::Flat
                      : dynamic_cast<const Stage*>(&component)         ? Kind::Solid
                      : dynamic_cast<const Canvas*>(&component)        ? Kind::Canvas
                                                                       : Kind::Other;
    found = kinds.emplace(&typeid(component), kind).first;
  }
  return found->second;
}

}  // namespace

void DisplayList::Build(std::span<Canvas* const> canvases) {
  _entries.clear();
  _planes.clear();
  for (const Canvas* canvas : canvases) {
    _root = canvas;
    Visit(canvas->GetNode(), {.SortingOrder = canvas->SortingOrder});
  }
  const auto order = [](const Entry& entry) { return entry.State.SortingOrder; };
  // Stability keeps the order of the visit among equal sorting orders. The check spares the sort
  // when the canvases already came in order.
  if (!std::ranges::is_sorted(_entries, {}, order)) std::ranges::stable_sort(_entries, {}, order);
}

void DisplayList::Visit(const Node& node, Inherited state) {
  const size_t first = _entries.size();
  std::optional<Rect> clip;
  CanvasComponent* overlay = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->Enabled()) continue;
    const Kind kind = KindOf(*component);
    if (kind == Kind::Flat) {
      auto* flat = static_cast<CanvasComponent*>(component.get());
      // Each component may change the state for the whole node, so the entries get theirs only
      // after the loop, when all have had their say.
      flat->Affect(state);
      // The first clip found on a node wins, while for the overlay below it is the last.
      if (!clip) clip = flat->ChildClip();
      if (flat->DrawsOverChildren()) overlay = flat;
      _entries.push_back({.Flat = flat});
    } else if (kind == Kind::Solid) {
      _entries.push_back({.Solid = static_cast<Stage*>(component.get())});
    } else if (kind == Kind::Canvas && component.get() != _root) {
      // A canvas inside another is listed by itself.
      _entries.resize(first);
      return;
    }
  }
  for (size_t i = first; i < _entries.size(); ++i) _entries[i].State = state;

  // The clip binds only the children: the node's own entries, and the overlay added after them,
  // keep the unclipped `state`.
  const Inherited below = clip ? Clipped(state, node, *clip) : state;
  for (const Node& child : node.Children()) {
    if (child.ActiveSelf()) Visit(child, below);
  }
  if (overlay) _entries.push_back({.State = state, .Flat = overlay, .IsOverChildren = true});
}

Inherited DisplayList::Clipped(Inherited state, const Node& node, const Rect& rect) {
  const int first = static_cast<int>(_planes.size());
  // The inherited planes are copied so that they and the new four lie side by side, as `ClipOf`
  // needs. A mask with planes 0 to 3 and another inside it give the inner one planes 4 to 11: four
  // copies, then its own. Siblings still refer to the old range.
  for (int i = 0; i < state.ClipPlaneCount; ++i) _planes.push_back(Vec4(_planes[state.FirstClipPlane + i]));
  for (const int axis : {0, 1}) {
    const Vec3 normal = Normalized(Vec3(node.WorldMatrix()[axis]));
    // A node scaled to nothing has no normal, and hides everything.
    const float squashed = normal == Vec3(0) ? -1 : 0;
    // The plane goes through the rectangle's low corner: with the normal along x and that corner
    // at x = -50, w is 50 and x >= -50 is kept. For a zero normal w is -1, which no point passes.
    _planes.emplace_back(normal, squashed - glm::dot(normal, node.LocalToWorld({rect.Min(), 0})));
    _planes.emplace_back(-normal, glm::dot(normal, node.LocalToWorld({rect.Max(), 0})));
  }
  state.FirstClipPlane = first;
  state.ClipPlaneCount += 4;
  return state;
}

std::span<const Vec4> DisplayList::ClipOf(const Inherited& state) const {
  return std::span(_planes).subspan(state.FirstClipPlane, state.ClipPlaneCount);
}

void DisplayList::Draw(Painter& painter, const View& view, bool clipToScreen) {
  painter.BeginView(view);
  for (const auto& [state, flat, stage, isOverChildren] : _entries) {
    if (state.Alpha <= 0) continue;
    if (stage) {
      // Flat shapes wait in a batch, so those listed before the stage must be drawn before it.
      painter.Flush();
      stage->Draw(view, state.Alpha, ScissorFor(ClipOf(state), view));
      continue;
    }
    // The screen's edges stand in only where there are no mask planes; they are not added to a
    // mask's own.
    const bool onlyScreenClips = clipToScreen && state.ClipPlaneCount == 0;
    painter.Place(flat->GetNode().WorldMatrix(), onlyScreenClips ? kScreenEdges : ClipOf(state), state.Alpha,
                  state.Grayscale);
    isOverChildren ? flat->DrawOverChildren(painter) : flat->Draw(painter);
  }
  painter.Flush();
}

Node* DisplayList::HitTest(Vec2 screenPoint) const {
  // With a fourth component of 1, the dot product with a plane adds the plane's w to the distance
  // along its normal.
  const Vec4 point(ScreenToCanvas(screenPoint), 1);
  const auto keepsPoint = [&](Vec4 plane) { return glm::dot(plane, point) >= 0; };
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    // An overlay's component also has its ordinary entry, which is the one tested.
    if (!entry->Flat || entry->IsOverChildren || !entry->State.BlocksPointer || !entry->Flat->CatchesPointer())
      continue;
    Node& node = entry->Flat->GetNode();
    if (ContainsScreenPoint(node, screenPoint) && std::ranges::all_of(ClipOf(entry->State), keepsPoint)) return &node;
  }
  return nullptr;
}

}  // namespace velmor
