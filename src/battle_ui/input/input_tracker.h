// A developer's overlay that paints where the first finger has pressed and how it has moved, for as long as its node is
// active. Each trace is a picture of the screen's size: a spot turns yellow when first painted and redder each time a
// stroke passes over it again. Nothing depends on it.
#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/graphics/image.h"
#include "engine/system/bitmap.h"

namespace velmor {

class InputTracker : public Component {
 public:
  VELMOR_COMPONENT(InputTracker, Component, UseInputTracking, UseClickTracking, Moves, Presses)

  bool UseInputTracking = true;
  bool UseClickTracking = true;
  // Stretched over the screen, the presses over the moves.
  Ref<Image> Moves, Presses;

  // Starts both traces afresh, at the screen's present size.
  void Clear();

  // Counted from the top left, like any picture; the screen's origin is at the bottom left.
  const Bitmap& MoveTrace() const { return _moves.Pixels; }
  const Bitmap& PressTrace() const { return _presses.Pixels; }

 private:
  struct Trace {
    Bitmap Pixels;
    std::shared_ptr<Sprite> Picture;
    bool IsChanged = false;

    void Paint(Vec2 point);
    void PaintSquare(Vec2 center, int thickness);
    void PaintThinLine(Vec2 from, Vec2 to);
    void PaintLine(Vec2 from, Vec2 to, float thickness);
  };

  void OnStart() override { Clear(); }
  void OnFrame() override;
  static void Show(Image& image, Trace& trace, bool isShown);

  Trace _moves, _presses;
  std::optional<Vec2> _lastPressedPosition;
  std::optional<Vec2> _lastPressingPosition;
};

}  // namespace velmor
