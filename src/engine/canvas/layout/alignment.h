// Where something sits in a larger rectangle, and how far it keeps from the edges.
#pragma once

#include "core/math/vector.h"
#include "core/records/enum_table.h"
#include "engine/scene/attribute.h"

namespace velmor {

VELMOR_ENUM(Alignment, int, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 ToFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // The row is a whole number before it becomes a fraction.
  return {static_cast<float>(index % 3) / 2.f,
          static_cast<float>(index / 3) / 2.f};  // NOLINT(bugprone-integer-division)
}

struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  constexpr Rect Shrink(const Rect& rect) const {
    return {rect.X + Left, rect.Y + Bottom, rect.Width - Left - Right, rect.Height - Top - Bottom};
  }

  bool operator==(const Insets&) const = default;
};

// One number for all sides; two for left and right, top and bottom; or left, top, right, bottom.
inline void ReadAttribute(const Attribute& attribute, Insets& value) {
  const auto sides = ParseAttribute<Vec4>(attribute.Text);
  value = {sides.x, sides.y, sides.z, sides.w};
}

// Shrinks for a negative margin.
constexpr Rect Grown(const Rect& rect, float margin) { return Insets{-margin, -margin, -margin, -margin}.Shrink(rect); }

}  // namespace velmor
