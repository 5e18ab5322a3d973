/*
 * Checks the base64 and compression code on known values, on its own output and on damaged input.
 * Bad input has to end in a SerializationError, never in a partial result.
 */
#include <gmock/gmock.h>

#include "core/io/bytes.h"
#include "core/io/compression.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Base64, RoundTripsEveryPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFB\xFF\0\0", 4), "+/8AAA=="}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
    EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
  }
}

TEST(Base64, RejectsMalformedText) {
  // Covers missing, excess and misplaced padding, padded text with more after it, and '-' from the
  // URL-safe alphabet.
  for (const char* text : {"Zg=", "Z", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm-v"}) {
    EXPECT_THROW(FromBase64(text), SerializationError) << text;
  }
}

TEST(Compression, ReadsAForeignStreamAndItsOwn) {
  const Bytes foreign{0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27};
  EXPECT_EQ(Inflate(foreign), ToBytes("abc"));
  for (size_t size : {0, 1, 16 * 1024, 100'000}) {
    const Bytes data(size, 7);
    // The limit equals the size, so output that exactly reaches it must pass, even at 0.
    EXPECT_EQ(Inflate(Deflate(data), size), data);
  }
  EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926);
}

TEST(Compression, StopsAtTheLimit) {
  const Bytes bomb = Deflate(Bytes(1'000'000));
  // One byte below the real size of 1,000,000.
  EXPECT_THAT([&] { Inflate(bomb, 999'999); }, ThrowsMessage<SerializationError>(HasSubstr("more than 999999 bytes")));
}

TEST(Compression, RejectsDamagedStreams) {
  Bytes stream = Deflate(AsBytes("a battle worth keeping"));
  // Each proper prefix, the empty one included, must be reported at the byte where it ends.
  for (size_t length = 0; length < stream.size(); ++length) {
    EXPECT_THAT(
        [&] { Inflate(ByteView(stream).first(length)); },
        ThrowsMessage<SerializationError>(HasSubstr("at byte " + std::to_string(length) + ": it is cut short")));
  }
  // The flipped bit is in the check that follows the data, so decoding reaches the end and only
  // the comparison can fail.
  stream.back() ^= 1;
  EXPECT_THAT([&] { Inflate(stream); }, ThrowsMessage<SerializationError>(HasSubstr("data check")));
}

}  // namespace
}  // namespace velmor
