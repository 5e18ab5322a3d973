// An icon and a text side by side, placed as one block however long the text is: a price, an amount, a button's
// caption. When they do not fit, the text gets what the icon leaves and shrinks.
#pragma once

#include <cstdint>

#include "engine/canvas/graphics/label.h"

namespace velmor {

class IconLabel : public Component, public Arranger {
 public:
  VELMOR_COMPONENT(IconLabel, Component, _icon, _text, Padding, Spacing, Align)

  Insets Padding;
  float Spacing = 8;
  Alignment Align = Alignment::Center;

  bool NeedsArranging() const override;
  void Arrange() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { _isStale = true; }
  void OnChildrenChanged() override { _isStale = true; }

  Ref<Node> _icon;
  OptionalRef<Label> _text;
  std::string _measured;
  std::uint64_t _measuredFontRevision = 0;
  bool _isStale = true;
};

}  // namespace velmor
