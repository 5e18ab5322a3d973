/*
 * Covers splitting, trimming, number parsing, UTF-8 and UTF-16 conversion and the Djb2 hash. Text
 * is stored as UTF-8, but the Utf16 functions and the text hash count in UTF-16 units, in which an
 * emoji takes two.
 */
#include "core/text/strings.h"

#include <gmock/gmock.h>

#include "core/text/djb2_hash.h"
#include "core/text/utf.h"

namespace velmor {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitsTrimsAndJoins) {
  EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(SplitAny("  a\t\tb"), ElementsAre("a", "b"));
  EXPECT_EQ(Trim(" \t"), "");
  EXPECT_EQ(Trim(" a b\n"), "a b");
  EXPECT_EQ(Join(std::vector<std::string>{"", "a", "b"}, ", "), ", a, b");
  // The inserted text is not searched again, or the replacement would go on for ever.
  EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
}

TEST(Strings, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseNumber<int>("+12"), 12);
  EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
  for (const char* text : {"", "+", "+-1", "1 ", "1.5", "2147483648"}) EXPECT_EQ(ParseNumber<int>(text), std::nullopt);
}

TEST(Strings, GetMiddleStringSkipsTheCharacterAfterTheMarker) {
  EXPECT_EQ(GetMiddleString("key=value;", "key", ";"), "value");
  // One whole character is skipped whatever it is, here three bytes of UTF-8. A missing end marker
  // gives an empty text, a missing start marker nothing.
  EXPECT_EQ(GetMiddleString("[가나다]", "[", "]"), "나다");
  EXPECT_EQ(GetMiddleString("key=value", "key", ";"), "");
  EXPECT_EQ(GetMiddleString("value;", "key", ";"), std::nullopt);
  // The only "y" belongs to the key and lies before the value starts.
  EXPECT_THROW(GetMiddleString("key=value", "key", "y"), std::out_of_range);
}

TEST(Utf, CountsAndCutsInUtf16Units) {
  const std::string text = "a별😀z";
  EXPECT_EQ(Utf16Length(text), 5);
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  // The third unit would split the emoji's surrogate pair, so the emoji is left out whole.
  EXPECT_EQ(Utf16Prefix(text, 3), "a별");
  EXPECT_EQ(Utf16Prefix(text, 4), "a별😀");
  EXPECT_EQ(Utf16Prefix(text, -1), "");
  EXPECT_EQ(Utf16Suffix(text, 2), "z");
  EXPECT_EQ(Utf16Suffix(text, 99), text);
  EXPECT_EQ(TrimUnicode("\u3000 별 별\u00A0"), "별 별");
}

TEST(Utf, ReplacesMalformedSequences) {
  // A lone bad byte and a sequence cut short each become one replacement character.
  EXPECT_EQ(ToValidUtf8("a\xFF"
                        "b\xEB\xB3"),
            "a\uFFFDb\uFFFD");
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
}

TEST(Djb2Hash, HashesUtf16UnitsAndUnsignedBytes) {
  using namespace Djb2Hash;
  EXPECT_EQ(GetHash("hello"), 261238937u);
  EXPECT_EQ(GetHash("😀"), (5381u * 33 + 0xD83D) * 33 + 0xDE00);
  EXPECT_EQ(GetHash(std::vector<uint8_t>{0xFF}), 5381u * 33 + 255);
  EXPECT_EQ(GetPositiveHash(""), 0);
  // Clearing the top bit would leave 0, which is the hash of the empty text, so 1 is given
  // instead.
  EXPECT_EQ(MakePositiveHash(0x80000000), 1);
  EXPECT_EQ(MakePositiveHash(0x80000005), 5);
}

}  // namespace
}  // namespace velmor
