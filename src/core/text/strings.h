#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Everyday work on strings. These functions treat text as bytes and know only ASCII's case and white space, which is
// safe on UTF-8 and right for keys, codes and file formats. For what players type see core/text/utf.h.
namespace velmor {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The non-empty pieces between any of the separators.
std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators = kWhiteSpace);
// What stands before and after the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// For a text that may be absent: whether it is there and holds something.
inline bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text as a decimal number; none when anything else is in it or it does not fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// The piece between two markers, less the one character that follows `begin`: "value" from "key=value;" with the
// markers "key" and ";". None without `begin`, empty without `end`; throws std::out_of_range when the two overlap.
std::optional<std::string> GetMiddleString(std::string_view text, std::string_view begin, std::string_view end);

}  // namespace velmor
