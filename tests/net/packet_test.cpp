/*
 * Pins the byte layout of a packet in both directions. Write turns a Packet into bytes, Read turns
 * bytes back, and Frame builds by hand the length and check value that expected or deliberately
 * wrong content needs. Layout and refusals are tested with fresh serializers, whose bytes come out
 * plain; the key test keeps one serializer, because its key carries over from packet to packet.
 */
#include <gmock/gmock.h>

#include "net/transport/binary_encoded_int.h"
#include "net/transport/packet_serializer.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/session.h"
#include "support/data/expect_error.h"

namespace velmor {
namespace {

// With the serializer's key, which then moves on.
Bytes Write(const Packet& packet, PacketSerializer& serializer) {
  Bytes bytes;
  serializer.Serialize(packet, bytes);
  return bytes;
}

Bytes Write(const Packet& packet) {
  PacketSerializer serializer;
  return Write(packet, serializer);
}

std::optional<Packet> Read(Bytes bytes) {
  std::span<uint8_t> unread = bytes;
  return PacketSerializer().Deserialize(unread);
}

// Gives plain content its length and check value.
Bytes Frame(Bytes content) {
  // The length counts the check value but not itself. Content bytes are XORed in turn into the
  // four check bytes: 2, AC, 02, D7, 01 gives length 9, and the fifth byte lands on the first, 2 ^
  // 1 = 3.
  Bytes bytes(8);
  BinaryEncodedInt::Write32BitEncodedInt(bytes, static_cast<int>(content.size()) + 4);
  for (size_t i = 0; i < content.size(); ++i) bytes[4 + i % 4] ^= content[i];
  bytes.insert(bytes.end(), content.begin(), content.end());
  return bytes;
}

Bytes WithEchoId(Bytes head, Bytes tail) {
  BinaryEncodedInt::Write7BitEncodedInt(head, AnyMessage(PcIdleEcho{}).Id());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(Packet, HasTheServersLayout) {
  // 300 goes seven bits at a time, low bits first: AC 02. The reply code is zigzagged before that,
  // so -108 becomes 215: D7 01.
  EXPECT_EQ(Write({PacketType::Reply, 300, -108}),
            (Bytes{9, 0, 0, 0, 0x03, 0xAC, 0x02, 0xD7, 2, 0xAC, 0x02, 0xD7, 0x01}));
  EXPECT_EQ(Write({.RequestId = 5, .Message = PcIdleEcho{7}}), Frame(WithEchoId({0x80}, {2, 0, 0, 0, 0x08, 7})));
  EXPECT_EQ(Write({PacketType::Request, -1, 0, {}, {PcIdleEcho{}}}),
            Frame(WithEchoId({0x41, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1}, {0, 0, 0, 0})));

  const auto packet =
      Read(Write({PacketType::Reply, INT_MAX, INT_MIN, PcSendToRoom{}, {PcIdleEcho{1}, PcIdleEcho{2}}}));
  EXPECT_EQ(packet->RequestId, INT_MAX);
  EXPECT_EQ(packet->ReplyCode, INT_MIN);
  EXPECT_TRUE(packet->Message.As<PcSendToRoom>());
  EXPECT_EQ(packet->AdditionalMessages.at(1).As<PcIdleEcho>()->Data, 2);
}

TEST(Packet, KeysAdvanceWithEachPacketAndAPendingOneWaitsItsTurn) {
  PacketSerializer serializer;
  // An empty packet's type byte is 0, so the byte after the eight of the header shows the low byte
  // of the key.
  const auto keyOfNext = [&] { return Write({}, serializer).at(8); };
  serializer.SetSerializeWrapKey(1);
  EXPECT_EQ(keyOfNext(), 0x01);
  serializer.SetSerializeWrapKey(0x1234, true);
  EXPECT_EQ(keyOfNext(), 0x21);  // 270369, the first step of xorshift32 from 1.
  EXPECT_EQ(keyOfNext(), 0x34);
}

TEST(Packet, WaitsForItsLastByte) {
  const Bytes whole = Write({.Message = PcIdleEcho{7}});
  for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Read({whole.begin(), whole.begin() + size}));
  // 0x1FFFC is 131068, or 131072 with the length field itself.
  EXPECT_FALSE(Read({0xFC, 0xFF, 0x01, 0})) << "the largest length that is allowed";
}

TEST(Packet, RefusesWhatCannotBeRight) {
  Bytes damaged = Write({.Message = PcIdleEcho{7}});
  damaged.back() ^= 1;
  // Frame gives the later cases a correct check value, so that each gets past the hash to its own
  // error.
  const std::pair<Bytes, const char*> cases[] = {
      {damaged, "Hash mismatch"},
      {{0xFD, 0xFF, 0x01, 0}, "too large packet. Length=131073"},
      {{0xFF, 0xFF, 0xFF, 0x7F}, "too large"},
      {{0xFC, 0xFF, 0xFF, 0xFF}, "Illegal packet length"},
      {{4, 0, 0, 0}, "Illegal packet length"},
      {Frame({3}), "Illegal packet type: 3"},
      {Frame({1, 0x80, 0x80, 0x80, 0x80, 0x80}), "Too many bytes"},
      {Frame({0x80, 9, 0, 0, 0, 0}), "Illegal messageId: 9"},
      {Frame(WithEchoId({0x80}, {0xFF, 0xFF, 0xFF, 0xFF})), "Illegal body length"},
      {Frame({0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "Illegal message count"},
      {Frame({0, 0}), "Mismatched length: 10 9"},
  };
  for (const auto& [bytes, problem] : cases) EXPECT_ERROR(Read(bytes), problem);
}

}  // namespace
}  // namespace velmor
