#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/math/numeric.h"

namespace velmor {

// Red, green, blue and opacity from 0 to 1, not premultiplied. The default is opaque white, which tints nothing.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // From 0xRRGGBB; opaque.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  bool operator==(const Color&) const = default;
};

// A colour in bytes, as vertices and images hold it.
struct Color32 {
  uint8_t R = 255;
  uint8_t G = 255;
  uint8_t B = 255;
  uint8_t A = 255;

  bool operator==(const Color32&) const = default;
};

constexpr Color32 ToColor32(Color color) {
  const auto toByte = [](float channel) { return ToInt<uint8_t>(channel * 255.0f + 0.5f); };
  return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

constexpr Color LerpUnclamped(Color from, Color to, float t) {
  return {LerpUnclamped(from.R, to.R, t), LerpUnclamped(from.G, to.G, t), LerpUnclamped(from.B, to.B, t),
          LerpUnclamped(from.A, to.A, t)};
}
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// "RRGGBB" in upper case, without the alpha.
std::string ColorToHex(Color color);

// Reads the first six characters as "RRGGBB". Throws std::out_of_range when there are fewer, and
// std::invalid_argument when they are not hexadecimal.
Color HexToColor(std::string_view hex);

// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA", the forms of templates and rich text.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace velmor
