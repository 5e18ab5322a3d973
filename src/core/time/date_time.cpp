/*
 * Converts ticks to calendar dates and text, and back. Calendar work goes through `std::chrono`,
 * whose day count starts at 1970 instead of year 1. `MakeDate` and `MakeTimeOfDay` check the
 * fields, whether they come from a caller or from a text. Both parsers read through a
 * `TimeReader`, which remembers a failure, so they can read on and ask for success once at the
 * end.
 */
#include "core/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "core/text/format.h"
#include "core/time/time_source.h"

namespace velmor {
namespace {

// The 719,162 days from the start of year 1 to 1970.
constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

// `Date` brings the ticks into the years 1 to 9999 first, so the calendar never sees a day outside
// them.
std::chrono::year_month_day CalendarDay(DateTime date) {
  return std::chrono::sys_days(std::chrono::days(date.Date().Ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

std::optional<DateTime> MakeDate(int year, int month, int day) {
  // Comes before the chrono types, whose narrow fields cannot hold every int. `ok` then refuses
  // days that the month lacks, such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto calendarDay = std::chrono::year(year) / month / day;
  if (!calendarDay.ok()) return std::nullopt;
  const int64_t days = std::chrono::sys_days(calendarDay).time_since_epoch().count() + kUnixEpochDays;
  return DateTime{days * TimeSpan::kTicksPerDay};
}

std::optional<TimeSpan> MakeTimeOfDay(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return TimeSpan{((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond};
}

// Reads a date or a duration from left to right. After the first mismatch it stays failed.
class TimeReader {
 public:
  explicit TimeReader(std::string_view text) : _rest(text) {}

  bool Succeeded() const { return !_failed && _rest.empty(); }
  bool AtEnd() const { return _rest.empty(); }

  // For optional parts: a mismatch consumes nothing and is no failure.
  bool Accept(char expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char expected) { _failed |= !Accept(expected); }

  // Stops after `maxDigits` and leaves further digits to the next step. The limit also keeps the
  // value within an int; too few digits mark the reader as failed.
  int Number(int minDigits, int maxDigits) {
    int value = 0;
    int digits = 0;
    for (; digits < maxDigits && AtDigit(); ++digits) value = value * 10 + TakeDigit();
    _failed |= digits < minDigits;
    return value;
  }

  // The ":mm[:ss[.fffffff]]" that follows the hour.
  TimeSpan TimeOfDay(int hour) {
    Expect(':');
    const int minute = Number(1, 2);
    const int second = Accept(':') ? Number(1, 2) : 0;
    const TimeSpan fraction = Accept('.') ? Fraction() : TimeSpan{};
    // The hour was read by the caller, but its range is checked here.
    const auto time = MakeTimeOfDay(hour, minute, second);
    _failed |= !time;
    return time.value_or(TimeSpan{}) + fraction;
  }

  // No sign means no offset and is not a failure. After a sign the hours need two digits, while
  // the colon and the minutes are optional: "+05:30", "+0530" and "+05" all pass.
  std::optional<TimeSpan> UtcOffset() {
    const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const int hours = Number(2, 2);
    Accept(':');
    const auto offset = MakeTimeOfDay(hours, AtEnd() ? 0 : Number(2, 2), 0);
    _failed |= !offset;
    return offset.value_or(TimeSpan{}) * sign;
  }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  // Digits finer than a tick are dropped.
  TimeSpan Fraction() {
    _failed |= !AtDigit();
    TimeSpan fraction;
    // The first digit is worth 1,000,000 ticks and each further one a tenth of that, so ".25"
    // gives 2,500,000. After seven digits the unit is 0: the rest is consumed but adds nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) fraction.Ticks += unit * TakeDigit();
    return fraction;
  }

  std::string_view _rest;
  bool _failed = false;
};

// The kind is set after clamping, since the limits themselves are Unspecified.
DateTime ShiftWithinRange(DateTime date, TimeSpan offset, DateTimeKind kind) {
  return std::clamp(date + offset, DateTime::MinValue(), DateTime::MaxValue()).WithKind(kind);
}

}  // namespace

std::string TimeSpan::ToString() const {
  // The sign is written once and each part is made positive on its own, because the smallest span
  // has no positive counterpart. Minus one and a half days reads "-1.12:00:00".
  std::string text = Ticks < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const int64_t fraction = Ticks % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  TimeReader reader(text);
  const bool negative = reader.Accept('-');
  // What follows decides what this number means: "5" is five days, "5.03:00" five days and three
  // hours, "5:30" five and a half hours.
  const int first = reader.Number(1, 8);
  int days = 0;
  TimeSpan time;
  if (reader.AtEnd()) {
    days = first;
  } else if (reader.Accept('.')) {
    days = first;
    time = reader.TimeOfDay(reader.Number(1, 2));
  } else {
    time = reader.TimeOfDay(first);
  }
  // The limit on days keeps the product below from wrapping. After that only the time of day can
  // push the sum over the edge, by less than a day, which shows as a flipped sign.
  if (!reader.Succeeded() || days > MaxValue().Days()) return std::nullopt;
  const TimeSpan magnitude = TimeSpan{kTicksPerDay} * days + time;
  const TimeSpan span = negative ? -magnitude : magnitude;
  // `MinValue` passes: its magnitude wraps to the smallest number, and negating that changes
  // nothing, so the sign is still right.
  const bool overflowed = negative ? span.Ticks > 0 : span.Ticks < 0;
  return overflowed ? std::nullopt : std::optional(span);
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const auto date = MakeDate(year, month, day);
  const auto time = MakeTimeOfDay(hour, minute, second);
  if (!date || !time) {
    throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  return (*date + *time).WithKind(kind);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

// An Unspecified date is taken as UTC here, but as local time in `ToUniversalTime`.
DateTime DateTime::ToLocalTime() const {
  if (Kind == DateTimeKind::Local) return *this;
  return ShiftWithinRange(*this, G::TimeSource().LocalOffset(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (Kind == DateTimeKind::Utc) return *this;
  return ShiftWithinRange(*this, -G::TimeSource().LocalOffset(), DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const { return FormatDate(*this, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  TimeReader reader(text);
  const int year = reader.Number(4, 4);
  reader.Expect('-');
  const int month = reader.Number(2, 2);
  reader.Expect('-');
  const auto day = MakeDate(year, month, reader.Number(2, 2));
  const TimeSpan time = reader.Accept('T') || reader.Accept(' ') ? reader.TimeOfDay(reader.Number(1, 2)) : TimeSpan{};
  const bool isUtc = reader.Accept('Z');
  const auto offset = isUtc ? std::nullopt : reader.UtcOffset();
  // `day` needs its own check, since a date that does not exist leaves the reader successful.
  if (!day || !reader.Succeeded()) return std::nullopt;

  const DateTime date = *day + time;
  // Taking the offset away gives UTC, still Unspecified, which `ToLocalTime` then shifts:
  // 12:00+02:00 is 10:00 UTC before the device's offset is added.
  if (offset) return (date - *offset).ToLocalTime();
  return isUtc ? date.WithKind(DateTimeKind::Utc) : date;
}

}  // namespace velmor
