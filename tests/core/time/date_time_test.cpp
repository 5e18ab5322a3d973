/*
 * Checks calendar arithmetic and the text forms of DateTime and TimeSpan. Both count ticks of 100
 * nanoseconds, so texts carry up to seven decimals and must come back unchanged. Parsing gives
 * nothing for bad text, whereas FromCalendar throws.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

#include "support/core/fake_clock.h"
#include "support/core/printers.h"

namespace velmor {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime::FromCalendar(1, 1, 1).Ticks, 0);
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::FromCalendar(1900, 1, 1), Clock::ServiceMinTime());
  // 1900 is divisible by 100 but not by 400, so it has no leap day.
  EXPECT_THROW(DateTime::FromCalendar(1900, 2, 29), std::out_of_range);

  const DateTime leapDay = DateTime::FromCalendar(2024, 2, 28, 23, 30).AddHours(1);
  EXPECT_EQ(leapDay.ToIsoString(), "2024-02-29T00:30:00");
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(leapDay - leapDay.Date(), TimeSpan::FromMinutes(30));
}

TEST(DateTime, SurvivesAnyTickCount) {
  // Tick counts outside the calendar are written as its nearest end. One tick more wraps round to
  // a negative count, hence the year 1.
  EXPECT_EQ(DateTime{INT64_MAX}.ToIsoString(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ((DateTime{INT64_MAX} + TimeSpan{1}).ToIsoString(), "0001-01-01T00:00:00");
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

TEST(DateTime, IsoTextKeepsTicksAndKind) {
  FakeClock clock;
  // Makes -03:30 the local offset, so the last text is read as local time and written with the
  // same offset.
  clock.SetLocalOffset(TimeSpan::FromHours(-3.5));
  for (const char* text : {"2017-03-04T05:06:07", "2017-03-04T05:06:07.5Z", "2017-03-04T05:06:07.0000001-03:30"}) {
    EXPECT_EQ(DateTime::ParseIso(text).value().ToIsoString(), text);
  }
  EXPECT_EQ(DateTime::ParseIso("2017-03-04T09:00:00+09:00")->ToUniversalTime().ToIsoString(), "2017-03-04T00:00:00Z");
  EXPECT_EQ(DateTime::ParseIso("2017-03-04"), DateTime::FromCalendar(2017, 3, 4));
  for (const char* text : {"", "2017-02-30", "2017-03-04T24:00:00", "2017-03-04T05:06:07.", "2017-03-04T05:06Zx"}) {
    EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
  }
}

TEST(TimeSpan, TextRoundTrips) {
  // The last text is the smallest tick count. Its magnitude does not fit a positive int64, so the
  // sign has to be handled before the range is checked.
  for (const char* text : {"00:00:00", "23:59:59", "-1.02:03:04.0050000", "-10675199.02:48:05.4775808"}) {
    EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
  }
  EXPECT_EQ(TimeSpan::Parse("9:30"), TimeSpan::FromHours(9.5));
  // A number alone means days, but "1.2" is refused, because days with a dot need a time after
  // them.
  EXPECT_EQ(TimeSpan::Parse("2"), TimeSpan::FromDays(2));
  for (const char* text : {"", "-", "24:00:00", "1:60", "1.2", "10675199.03:00:00", "99999999", "1:00 "}) {
    EXPECT_EQ(TimeSpan::Parse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace velmor
