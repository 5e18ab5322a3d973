// A sheet over the whole screen that swallows every touch for as long as anybody holds it. Holders are counted, and it
// shows the colour that the latest one asked for.
#pragma once

#include <memory>
#include <vector>

#include "core/math/color.h"
#include "engine/scene/node.h"

namespace velmor {

class Image;

// One count of the curtain, given back when the last copy goes. A task that keeps one cannot leave the curtain up.
using CurtainHold = std::shared_ptr<const void>;

class InputCurtain : public Referable {
 public:
  static constexpr Color kInvisible{0, 0, 0, 0.01f};

  explicit InputCurtain(Node& layer) : _layer(&layer) {}

  void Show(Color color);
  void Hide();
  // Also voids the holds that are still out.
  void HideAll();
  [[nodiscard]] CurtainHold Hold();

  int Count() const { return static_cast<int>(_colors.size()); }

 private:
  void Refresh();

  Ref<Node> _layer;
  Ref<Image> _sheet;
  // One for each holder.
  std::vector<Color> _colors;
};

}  // namespace velmor
