/*
 * Keeps the canvases sorted by age and turns them into one shared display list, which is built
 * anew for each round of hit tests and each drawing pass. Hit tests and the screen pass list the
 * canvases that are not in the world; the world pass lists those whose layer its view shows. The
 * painter is made by the first pass that draws, so hit tests do without it.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/drawing/painter.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/layers.h"
#include "engine/system/screen.h"

namespace velmor {

CanvasSystem::CanvasSystem() = default;

CanvasSystem::~CanvasSystem() = default;

// The node's id stands for its age: a canvas with id 5 goes between 3 and 8 even when it is added
// last.
void CanvasSystem::Add(Canvas& canvas) {
  const auto age = [](const Canvas* other) { return other->GetNode().InstanceId(); };
  _canvases.insert(std::ranges::upper_bound(_canvases, age(&canvas), {}, age), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

void CanvasSystem::ListScreenCanvases() {
  std::vector<Canvas*> onScreen = _canvases;
  std::erase_if(onScreen, [](const Canvas* canvas) { return canvas->World; });
  _list.Build(onScreen);
}

Node* CanvasSystem::HitTest(Vec2 screenPoint) {
  ListScreenCanvases();
  return _list.HitTest(screenPoint);
}

std::vector<Node*> CanvasSystem::HitTest(std::span<const Vec2> screenPoints) {
  ListScreenCanvases();
  std::vector<Node*> hits;
  hits.reserve(screenPoints.size());
  for (const Vec2& point : screenPoints) hits.push_back(_list.HitTest(point));
  return hits;
}

bool CanvasSystem::IsTouchable(const Node& node) {
  const Node* const nodes[]{&node};
  return AreTouchable(nodes).front();
}

std::vector<bool> CanvasSystem::AreTouchable(std::span<const Node* const> nodes) {
  std::vector<Vec2> middles;
  middles.reserve(nodes.size());
  for (const Node* node : nodes) middles.push_back(ScreenMiddleOf(*node));
  const std::vector<Node*> hits = HitTest(middles);
  std::vector<bool> touchable(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node* hit = hits[i];
    if (!hit || !Rect{0, 0, Screen::Width, Screen::Height}.Contains(middles[i])) continue;
    const auto* control = nodes[i]->GetComponentInParent<PointerHandler>();
    // A touch on a button's caption may land on the button's own node, which has the same handler.
    // Without the null test, two nodes that both lack a handler would match.
    touchable[i] = hit->IsWithin(*nodes[i]) || (control && control == hit->GetComponentInParent<PointerHandler>());
  }
  return touchable;
}

SpritePtr CanvasSystem::LoadSprite(const std::string& name) {
  if (SpritePtr known = _sprites[name].lock()) return known;
  auto sprite = std::make_shared<const Sprite>(name, G::Assets().Require(name + ".png"));
  // Each new picture also forgets those that nothing holds any more, so that the names of an evening's screens do not
  // pile up.
  std::erase_if(_sprites, [](const auto& known) { return known.second.expired(); });
  // The sweep has also dropped the empty entry that the lookup made for this name, so this inserts
  // it anew.
  _sprites[name] = sprite;
  return sprite;
}

Painter& CanvasSystem::GetPainter() {
  if (!_painter) _painter = std::make_unique<Painter>(Fonts);
  return *_painter;
}

void CanvasSystem::DrawWorld(const View& view) {
  std::vector<Canvas*> seen = _canvases;
  std::erase_if(seen, [&](const Canvas* canvas) {
    return !canvas->World || !(view.LayerMask & Layers::Mask(canvas->GetNode().Layer()));
  });
  const Mat4 viewProjection = view.ViewProjection();
  // The canvas whose origin has the greatest clip-space z comes first; at equal z the order by age
  // stays.
  std::ranges::stable_sort(seen, std::greater(), [&](const Canvas* canvas) {
    return (viewProjection * canvas->GetNode().WorldMatrix()[3]).z;
  });
  _list.Build(seen);
  _list.Draw(GetPainter(), view, false);
}

void CanvasSystem::DrawScreen(const View& view) {
  ListScreenCanvases();
  _list.Draw(GetPainter(), view, true);
  // GetPainter in the call above has set the pointer that is used here.
  _painter->GetAtlas().EndFrame();
}

}  // namespace velmor
