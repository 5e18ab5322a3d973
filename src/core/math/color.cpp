#include "core/math/color.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace velmor {
namespace {

constexpr size_t kRgbDigits = 6;

std::optional<uint32_t> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value, 16);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string ColorToHex(Color color) {
  const Color32 bytes = ToColor32(color);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.R, bytes.G, bytes.B);
}

Color HexToColor(std::string_view hex) {
  if (hex.size() < kRgbDigits) throw std::out_of_range(fmt::format("The colour '{}' is too short.", hex));
  const auto rgb = ParseHex(hex.substr(0, kRgbDigits));
  if (!rgb) throw std::invalid_argument(fmt::format("The colour '{}' is not hexadecimal.", hex));
  return Color::FromRgb(*rgb);
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const auto value = ParseHex(text);
  if (!value) return std::nullopt;
  switch (text.size()) {
    case 3:
      return Color::FromBytes((*value >> 8) * 0x11, (*value >> 4 & 0xF) * 0x11, (*value & 0xF) * 0x11);
    case kRgbDigits:
      return Color::FromRgb(*value);
    case kRgbDigits + 2:
      return Color::FromRgb(*value >> 8).WithAlpha(static_cast<float>(*value & 0xFF) / 255.0f);
    default:
      return std::nullopt;
  }
}

}  // namespace velmor
