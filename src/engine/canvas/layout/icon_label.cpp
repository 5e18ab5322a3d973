/*
 * Measures an icon and a text, places them as one block by the horizontal part of Align, and
 * centres both vertically. Changes of the text or the font are found by comparing with the last
 * measurement.
 */
#include "engine/canvas/layout/icon_label.h"

#include "engine/canvas/canvas_system.h"

namespace velmor {

void IconLabel::OnEnable() { G::Canvases().Layouts.Add(*this); }

void IconLabel::OnDisable() { G::Canvases().Layouts.Remove(*this); }

bool IconLabel::NeedsArranging() const {
  return _isStale || (_text && _text->Text != _measured) || _measuredFontRevision != G::Canvases().Fonts.Revision();
}

void IconLabel::Arrange() {
  _measured = _text ? _text->Text : "";
  _measuredFontRevision = G::Canvases().Fonts.Revision();
  const bool hasIcon = _icon && _icon->ActiveSelf();
  const bool hasText = !_measured.empty() && _text->GetNode().ActiveSelf();
  const Rect room = Padding.Shrink(GetNode().LocalRect());
  const float iconWidth = hasIcon ? _icon->Size().x : 0;
  const float textStart = iconWidth + (hasIcon && hasText ? Spacing : 0);
  float textWidth = hasText ? _text->PreferredWidth() : 0;
  if (room.Width > textStart) textWidth = std::min(textWidth, room.Width - textStart);

  // In a room of 200 from X = 0, an icon of 40, spacing of 8 and text of 100 leave 52. Centred,
  // the block starts at 26, with the icon's centre at 46 and the text's at 124.
  const float left = room.X + (room.Width - textStart - textWidth) * ToFraction(Align).x;
  if (hasIcon) _icon->SetLocalPosition({left + iconWidth / 2, room.Center().y, 0});
  if (hasText) {
    _text->GetNode().SetSize({textWidth, room.Height});
    _text->GetNode().SetLocalPosition({left + textStart + textWidth / 2, room.Center().y, 0});
  }
  _isStale = false;
}

}  // namespace velmor
