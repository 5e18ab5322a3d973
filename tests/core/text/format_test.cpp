/*
 * Pins down the text that the formatter gives for numbers, dates and byte sizes. FormatValue
 * applies one format to one value, and Format finds the items of a pattern and fills them with its
 * arguments. A pattern that is wrong does not throw: the faulty item stays in the text.
 */
#include "core/text/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmor {
namespace {

TEST(Format, WritesNumbers) {
  struct Case {
    FormatArg Value;
    const char* Format;
    const char* Text;
  };
  // Floats are written with seven significant digits, so 0.07f * 100 gives 7. Exact halves round
  // away from zero: 2.5 becomes 3. A value that rounds to zero loses its sign and takes the third
  // section of a custom format, as -0.2 does. A negative int in hexadecimal shows its 32 bits.
  const Case cases[] = {
      {1200, "", "1200"},
      {INT64_MIN, "", "-9223372036854775808"},
      {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
      {0.1f, "", "0.1"},
      {1.0f / 3, "", "0.3333333"},
      {0.07f * 100, "", "7"},
      {-0.0f, "", "0"},
      {12345678.0f, "", "1.234568E+07"},
      {0.0001, "", "0.0001"},
      {-0.00001, "", "-1E-05"},
      {std::numeric_limits<float>::quiet_NaN(), "N0", "NaN"},
      {-1234567, "N0", "-1,234,567"},
      {999.5f, "N0", "1,000"},
      {2.5f, "F0", "3"},
      {0.15f, "F1", "0.2"},
      {0.005, "F2", "0.01"},
      {-0.004, "F2", "0.00"},
      {0.0004, "F2", "0.00"},
      {7, "F2", "7.00"},
      {0.256f, "P0", "26 %"},
      {-5, "D2", "-05"},
      {0, "D", "0"},
      {255, "X", "FF"},
      {-1, "x", "ffffffff"},
      {5, "00", "05"},
      {-123, "00", "-123"},
      {0, "#,##0", "0"},
      {1234567, "#,0", "1,234,567"},
      {123, "#,##0", "123"},
      {1.5, "##.##", "1.5"},
      {1.999, "##.##", "2"},
      {0.25f, "#.000", ".250"},
      {12.5f, ".0#", "12.5"},
      {0.355f, "0%", "36%"},
      {0.0123f, "0.0%", "1.2%"},
      {12, "+#;-#;+0", "+12"},
      {-12, "+#;-#;+0", "-12"},
      {0, "+#;-#;+0", "+0"},
      {-0.2f, "+#;-#;0", "0"},
      {123456, "000-000", "123-456"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.Value, c.Format), c.Text) << c.Format;
}

TEST(Format, FillsItemsInAnyOrder) {
  // Doubled braces stand for one literal brace, so the triple ones put the filled item between
  // braces.
  EXPECT_EQ(Format("{1}: {0:00}:{0:00} {2} {{{1}}}", 7, std::string("시간"), true), "시간: 07:07 True {시간}");
  // A positive width pads on the left and a negative one on the right.
  EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,5:F1}]", "별", 2), "[   별|별   |  2.0]");
}

TEST(Format, AFaultyPatternStaysAsWritten) {
  for (const char* pattern :
       {"{1}", "{name}", "{", "}", "{0", "{}", "{-1}", "{0,x}", "{0,999999999}", "{99999999999999999999}"}) {
    EXPECT_EQ(Format(pattern, 5), pattern);
  }
  // An item without an argument stays, but one with an unknown format is written as if it had
  // none.
  EXPECT_EQ(Format("{ oops {0} {3} {0:Q9}", 5), "{ oops 5 {3} 5");
  EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, WritesDates) {
  const DateTime date = DateTime::FromCalendar(2017, 3, 4, 15, 6, 7) + TimeSpan::FromMilliseconds(80);
  EXPECT_EQ(Format("{0:yyyyMMdd_HHmmss} {0:yy-M-d} {0:hh:mm:ss.fff tt}", date),
            "20170304_150607 17-3-4 03:06:07.080 PM");
  // Midnight is hour 0 with H and 12 with h, and the backslash makes the second h literal.
  EXPECT_EQ(FormatDate(date.Date(), "H h\\h"), "0 12h");
}

TEST(Format, WritesSizes) {
  // A unit is used only above its size, so 1024 is still in bytes. GB is the largest: 5 << 40
  // bytes are 5120 of them.
  const std::pair<uint64_t, const char*> cases[] = {{0, "0 Bytes"},         {1, "1 Bytes"},   {1024, "1024 Bytes"},
                                                    {1025, "1 KB"},         {1536, "1.5 KB"}, {3'500'000, "3.34 MB"},
                                                    {5ull << 40, "5120 GB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatBytes(bytes), text);
}

}  // namespace
}  // namespace velmor
