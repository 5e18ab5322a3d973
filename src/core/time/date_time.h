#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Dates and durations as the server counts them: ticks of 100 ns, dates from the start of year 1. Both are plain
// values. Sums wrap rather than overflow, since the operands may come straight from the wire. For the current time see
// core/time/clock.h, and for date patterns core/text/format.h.
namespace velmor {

struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t Ticks = 0;

  // Rounded to the nearest tick.
  static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }
  static constexpr TimeSpan MaxValue() { return {INT64_MAX}; }
  static constexpr TimeSpan MinValue() { return {INT64_MIN}; }

  // The parts of the duration; all are negative or zero for a negative one.
  constexpr int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(Ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]". `Parse` also takes "hh:mm" and a bare number of days.
  std::string ToString() const;
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return Wrap(Bits() + other.Bits()); }
  constexpr TimeSpan operator-(TimeSpan other) const { return Wrap(Bits() - other.Bits()); }
  constexpr TimeSpan operator-() const { return Wrap(0 - Bits()); }
  constexpr TimeSpan operator*(int64_t factor) const { return Wrap(Bits() * static_cast<uint64_t>(factor)); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  constexpr uint64_t Bits() const { return static_cast<uint64_t>(Ticks); }
  static constexpr TimeSpan Wrap(uint64_t bits) { return {static_cast<int64_t>(bits)}; }

  static constexpr TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    constexpr double kLimit = 0x1p63;
    const double ticks = count * static_cast<double>(ticksPerUnit);
    if (ticks != ticks) return {};
    if (ticks >= kLimit) return MaxValue();
    if (ticks <= -kLimit) return MinValue();
    const auto whole = static_cast<int64_t>(ticks);
    const double fraction = ticks - static_cast<double>(whole);
    return {whole + (fraction >= 0.5) - (fraction <= -0.5)};
  }
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Adding a duration keeps the kind; comparing and subtracting look at the ticks alone.
struct DateTime {
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The last tick of the year 9999.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  // Throws std::out_of_range for a day or a time of day that does not exist.
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return {kMaxTicks}; }
  static constexpr DateTime UnixEpoch() { return {kUnixEpochTicks, DateTimeKind::Utc}; }

  // A date outside the years 1 to 9999 reads as the nearer end of that range.
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr TimeSpan TimeOfDay() const { return {ClampedTicks() % TimeSpan::kTicksPerDay}; }
  // Midnight at the start of the same day.
  constexpr DateTime Date() const { return {ClampedTicks() - TimeOfDay().Ticks, Kind}; }
  constexpr velmor::DayOfWeek DayOfWeek() const {
    return static_cast<velmor::DayOfWeek>((ClampedTicks() / TimeSpan::kTicksPerDay + 1) % 7);
  }

  constexpr DateTime WithKind(DateTimeKind kind) const { return {Ticks, kind}; }
  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  // Shift by the device's offset from UTC, unless the date already has that kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // ISO 8601 with up to seven digits of fraction. "Z" marks Utc, an offset Local, and no suffix Unspecified; a text
  // with an offset is read as the device's local time of that moment. The time of day may be left out.
  std::string ToIsoString() const;
  static std::optional<DateTime> ParseIso(std::string_view text);

  constexpr bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
  constexpr DateTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks, Kind}; }
  constexpr DateTime operator-(TimeSpan span) const { return {(TimeSpan{Ticks} - span).Ticks, Kind}; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  constexpr int64_t ClampedTicks() const { return Ticks < 0 ? 0 : Ticks > kMaxTicks ? kMaxTicks : Ticks; }
};

}  // namespace velmor
