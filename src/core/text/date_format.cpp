/*
 * Writes a date by walking the pattern one run of equal letters at a time. The length of a run
 * sets the padding or the number of digits, and characters without a meaning are copied as they
 * are. The short fraction is handled apart from the other fields because it may take back a point
 * already written.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "core/text/format.h"
#include "core/time/time_source.h"

namespace velmor {
namespace {

std::string Padded(int value, size_t width) { return fmt::format("{:0{}}", value, width); }

std::string Fraction(DateTime date, size_t digits) {
  // Padding comes before the cut, so a remainder of 50000 ticks becomes "0050000" and three digits
  // give "005". Digits are cut off, not rounded.
  return fmt::format("{:07}", date.TimeOfDay().Ticks % TimeSpan::kTicksPerSecond).substr(0, digits);
}

// Without trailing zeros, and without the point before it when nothing else is left.
void AppendShortFraction(std::string& text, DateTime date, size_t digits) {
  std::string fraction = Fraction(date, digits);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (fraction.empty() && text.ends_with('.')) text.pop_back();
  text += fraction;
}

std::string KindSuffix(DateTimeKind kind) {
  if (kind != DateTimeKind::Local) return kind == DateTimeKind::Utc ? "Z" : "";
  const TimeSpan offset = G::TimeSource().LocalOffset();
  // The sign comes from the whole offset, because in one of minus thirty minutes the hours are 0
  // and carry none.
  return fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::string FormatField(DateTime date, char letter, size_t count) {
  switch (letter) {
    case 'y':
      return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
    case 'M':
      return Padded(date.Month(), count);
    case 'd':
      return Padded(date.Day(), count);
    case 'H':
      return Padded(date.Hour(), count);
    case 'h':
      // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
      return Padded((date.Hour() + 11) % 12 + 1, count);
    case 'm':
      return Padded(date.Minute(), count);
    case 's':
      return Padded(date.Second(), count);
    case 'f':
      return Fraction(date, count);
    case 't':
      return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
    case 'K':
      return KindSuffix(date.Kind);
    default:
      return std::string(count, letter);
  }
}

}  // namespace

std::string FormatDate(DateTime date, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t count = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\\' && pattern.size() > 1) {
      text += pattern[1];
      // Always the backslash and one character, even in a longer run of backslashes. A lone one at
      // the end is copied.
      count = 2;
    } else if (letter == 'F') {
      AppendShortFraction(text, date, count);
    } else {
      text += FormatField(date, letter, count);
    }
    pattern.remove_prefix(count);
  }
  return text;
}

}  // namespace velmor
