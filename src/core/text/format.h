#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/time/date_time.h"

// Formats text whose pattern is only known at run time, above all translated text: `Format("{0} has {1:N0} gold", name,
// gold)`. The result does not depend on the system's locale. A faulty pattern never throws: an item that cannot be
// filled stays in the text as it was written. For log lines and other fixed patterns use fmt.
namespace velmor {

// One value for an item of a pattern. Text is borrowed, not copied.
struct FormatArg {
  std::variant<int64_t, uint64_t, float, double, std::string_view, DateTime, TimeSpan> Value;
  // The width of an integer, which shows when a negative one is written in hexadecimal.
  int Bits = 64;

  template <std::signed_integral Int>
  FormatArg(Int value) : Value(int64_t{value}), Bits(sizeof(Int) * 8) {}
  template <std::unsigned_integral Int>
  FormatArg(Int value) : Value(uint64_t{value}) {}
  FormatArg(bool value) : Value(std::string_view(value ? "True" : "False")) {}
  FormatArg(char) = delete;
  FormatArg(float value) : Value(value) {}
  FormatArg(double value) : Value(value) {}
  FormatArg(const char* value) : Value(std::string_view(value)) {}
  FormatArg(std::string_view value) : Value(value) {}
  FormatArg(const std::string& value) : Value(std::string_view(value)) {}
  // An absent text fills its item with nothing, as an empty one does.
  FormatArg(const std::optional<std::string>& value) : Value(value ? std::string_view(*value) : std::string_view()) {}
  FormatArg(DateTime value) : Value(value) {}
  FormatArg(TimeSpan value) : Value(value) {}
};

// An item is `{index[,width][:format]}`; a negative width aligns left, and `{{` and `}}` are the braces themselves.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// One value in the format of an item. Numbers take a letter and a precision (`D2`, `F1`, `G`, `N0`, `P0`, `X`) or a
// picture (`00`, `#,##0`, `##.##`, `0%`, `+#;-#;+0`), and halves round away from zero. Without a format a float shows
// up to 7 significant digits and a double up to 15.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

// The pattern's letters are y, M, d, H, h, m, s, f, F, t and K; repeating one pads it with zeros.
std::string FormatDate(DateTime date, std::string_view pattern);

// "1.5 KB", "2 Bytes".
std::string FormatBytes(uint64_t bytes);

}  // namespace velmor
