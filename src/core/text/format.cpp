/*
 * Fills a pattern in one walk from left to right. Each item is cut at its separators, its argument
 * is turned into text by type, and the result is padded and appended, so braces inside an argument
 * are never read as items. An item that fails gives up only its opening brace, and the walk goes
 * on behind it.
 */
#include "core/text/format.h"

#include <cstdlib>
#include <optional>

#include "core/text/number_format.h"
#include "core/text/strings.h"
#include "core/text/utf.h"

namespace velmor {
namespace {

// Keeps a slip in a translation from asking for gigabytes of spaces.
constexpr int kMaxWidth = 1000;

// `item` is what stands between the braces.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArg> args) {
  // The colon is split off first, so a format may hold commas: "0,8:#,##0" gives the width 8 and
  // the format "#,##0".
  const auto [placement, format] = SplitOnce(item, ':');
  const auto [indexText, widthText] = SplitOnce(placement, ',');
  const auto index = ParseNumber<size_t>(Trim(indexText));
  const auto width = widthText.empty() ? 0 : ParseNumber<int>(Trim(widthText));
  if (!index || *index >= args.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

  std::string text = FormatValue(args[*index], format);
  const int padding = std::abs(*width) - Utf16Length(text);
  // Width 5 turns "42" into three spaces and "42", and -5 puts the spaces behind. Longer text is
  // never cut.
  if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
  return text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string result;
  while (!pattern.empty()) {
    if (pattern.starts_with('{') && !pattern.starts_with("{{")) {
      const size_t end = pattern.find('}');
      if (const auto text = end == pattern.npos ? std::nullopt : FormatItem(pattern.substr(1, end - 1), args)) {
        result += *text;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    // Plain characters, doubled braces and the opening brace of a failed item all come here, and a
    // doubled brace is written once.
    result += pattern.front();
    pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
  }
  return result;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
  return std::visit(
      [&]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string_view>) {
          return std::string(held);
        } else if constexpr (std::same_as<T, DateTime>) {
          return FormatDate(held, format.empty() ? "MM/dd/yyyy HH:mm:ss" : format);
        } else if constexpr (std::same_as<T, TimeSpan>) {
          return held.ToString();
        } else if constexpr (std::same_as<T, int64_t>) {
          return FormatNumber(held, format, value.Bits);
        } else {
          return FormatNumber(held, format);
        }
      },
      value.Value);
}

std::string FormatBytes(uint64_t bytes) {
  constexpr uint64_t kStep = 1024;
  uint64_t limit = kStep * kStep * kStep;
  for (std::string_view unit : {"GB", "MB", "KB"}) {
    // The comparison is strict: 1536 gives "1.5 KB", but exactly 1024 stays "1024 Bytes".
    if (bytes > limit) return Format("{0:##.##} {1}", static_cast<double>(bytes) / static_cast<double>(limit), unit);
    limit /= kStep;
  }
  return Format("{0} Bytes", bytes);
}

}  // namespace velmor
