// Everything flat in the game, as the engine's frame sees it: it hands the pointer to the controls, settles the
// layouts, and draws. Only the last needs a picture; the rest works the same when nothing is drawn.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/signal.h"
#include "core/service.h"
#include "engine/canvas/display_list.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/events/pointer_dispatcher.h"
#include "engine/canvas/layout/layout_queue.h"
#include "engine/canvas/text/font_library.h"
#include "engine/render/view.h"

namespace velmor {

class Input;
class InputField;

class CanvasSystem final : public CanvasDrawer {
 public:
  FontLibrary Fonts;
  LayoutQueue Layouts;
  // The field that last had the keyboard.
  Ref<InputField> Editing;
  // A button with a `Sound` was clicked. Whoever knows the player's settings plays it.
  Signal<const std::string&> ClickSound;

  CanvasSystem();
  ~CanvasSystem();

  void ProcessInput(const Input& input) { _pointer.Process(input); }
  // On the screen, 10 at first.
  void SetDragThreshold(float distance) { _pointer.DragThreshold = distance; }
  // The topmost node that catches the pointer there, if any.
  Node* HitTest(Vec2 screenPoint);
  // The same for each point, from one look at the screen: far cheaper than one look a point.
  std::vector<Node*> HitTest(std::span<const Vec2> screenPoints);
  // Whether a touch on the middle of the node would reach it: the middle is on the screen, and the touch lands on the
  // node, inside it, or on the control that it is part of.
  bool IsTouchable(const Node& node);
  // The same for each node, from one look at the screen.
  std::vector<bool> AreTouchable(std::span<const Node* const> nodes);

  // By its file's name without ".png". A sprite is shared for as long as anything holds it. Throws `ContentError`.
  SpritePtr LoadSprite(const std::string& name);

  void DrawWorld(const View& view) override;
  void DrawScreen(const View& view) override;

 private:
  friend Canvas;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void ListScreenCanvases();
  Painter& GetPainter();

  PointerDispatcher _pointer{*this};
  // Oldest node first.
  std::vector<Canvas*> _canvases;
  DisplayList _list;
  std::unique_ptr<Painter> _painter;
  std::unordered_map<std::string, std::weak_ptr<const Sprite>> _sprites;
};

namespace G {
inline CanvasSystem& Canvases() { return Installed<CanvasSystem>::Get(); }
}  // namespace G

}  // namespace velmor
