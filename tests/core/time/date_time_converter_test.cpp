/*
 * Checks DateTime against JavaScript milliseconds and MySQL text.
 */
#include "core/time/date_time_converter.h"

#include <gtest/gtest.h>

namespace velmor::DateTimeConverter {
namespace {

TEST(DateTimeConverter, ConvertsBothWays) {
  EXPECT_EQ(FromJavascript(0).Kind, DateTimeKind::Local);
  EXPECT_EQ(ToJavascript(FromJavascript(1'520'139'967'123)), 1'520'139'967'123);
  // 15,000 ticks are 1.5 milliseconds; the fraction is cut toward zero.
  EXPECT_EQ(ToJavascript(DateTime::UnixEpoch() - TimeSpan{15'000}), -1);
  EXPECT_EQ(ToMySqlDateTimeString(DateTime::FromCalendar(2018, 3, 4, 5, 6, 7)), "2018-03-04 5:06:07");
}

}  // namespace
}  // namespace velmor::DateTimeConverter
