/*
 * Frames packets as a length, a check value and scrambled content, and reads them back. Writing
 * builds the content first, because the length and the check value depend on it; reading tests the
 * length, waits for the whole packet, unscrambles it in place and checks it before parsing.
 * Content is one flags byte, the fields that the packet type calls for, an optional message and an
 * optional counted list of further messages. Each direction has its own key, which changes with
 * each packet handled, so a skipped or repeated packet puts the two ends out of step.
 */
#include "net/transport/packet_serializer.h"

#include "net/transport/binary_encoded_int.h"
#include "protocol/catalogue.h"

namespace velmor {
namespace {

using namespace BinaryEncodedInt;

constexpr size_t kLengthSize = 4;
// The length and the check value.
constexpr size_t kHeaderSize = 8;
// The header and the flags byte. Such a packet has 5 in its length field, since the length does
// not count its own 4 bytes.
constexpr int64_t kMinPacketSize = kHeaderSize + 1;
// An id and a body length.
constexpr size_t kMinMessageSize = 1 + kLengthSize;

// The flags byte holds the packet type in its low bits. A reply with a message and no additional
// ones is 2 | 0x80 = 0x82.
constexpr uint8_t kTypeBits = 0x03;
constexpr uint8_t kHasAdditionalMessages = 0x40;
constexpr uint8_t kHasMessage = 0x80;

// Xorshift. A key of 0 stays 0.
uint32_t AdvanceKey(uint32_t key) {
  key ^= key << 13;
  key ^= key >> 17;
  return key ^ (key << 5);
}

// XOR with the low byte of the key is its own inverse, so both directions use this. A key of 0
// leaves the bytes as they are.
void Scramble(std::span<uint8_t> bytes, uint32_t key) {
  for (uint8_t& byte : bytes) byte ^= static_cast<uint8_t>(key);
}

int32_t CheckValue(ByteView bytes) {
  uint32_t hash = 0;
  // XORs the bytes together as little-endian groups of four, the last one padded with zeros: 01 02
  // 03 04 05 gives 0x04030201 ^ 0x05 = 0x04030204.
  for (size_t i = 0; i < bytes.size(); ++i) hash ^= uint32_t{bytes[i]} << 8 * (i % 4);
  return static_cast<int32_t>(hash);
}

void FillLength(Bytes& out, size_t position) {
  Write32BitEncodedInt(std::span(out).subspan(position), static_cast<int32_t>(out.size() - position - kLengthSize));
}

void WriteMessage(const AnyMessage& message, Bytes& out) {
  Write7BitEncodedInt(out, message.Id());
  // The body's length is known only after encoding, so its place is reserved here and filled in
  // afterwards.
  const size_t lengthPosition = out.size();
  out.resize(out.size() + kLengthSize);
  message.Encode(out);
  FillLength(out, lengthPosition);
}

void WriteContent(const Packet& packet, Bytes& out) {
  const bool hasAdditional = !packet.AdditionalMessages.empty();
  out.push_back(uint8_t(packet.Type) | (packet.Message ? kHasMessage : 0) |
                (hasAdditional ? kHasAdditionalMessages : 0));
  if (packet.Type != PacketType::Simple) Write7BitEncodedInt(out, packet.RequestId);
  if (packet.Type == PacketType::Reply) WriteZigZag7BitEncodedInt(out, packet.ReplyCode);
  if (packet.Message) WriteMessage(packet.Message, out);
  if (hasAdditional) Write7BitEncodedInt(out, static_cast<int32_t>(packet.AdditionalMessages.size()));
  for (const AnyMessage& message : packet.AdditionalMessages) WriteMessage(message, out);
}

AnyMessage ReadMessage(ByteView& in) {
  const int id = Read7BitEncodedInt(in);
  // As an unsigned number a negative length becomes huge, and the bound check below refuses it
  // too.
  const auto length = static_cast<uint32_t>(Read32BitEncodedInt(in));
  const RecordType* type = MessageCatalogue().GetType(id);
  if (!type) throw SerializationError(fmt::format("Illegal messageId: {}", id));
  if (length > in.size()) throw SerializationError(fmt::format("Illegal body length: {}", length));
  // The exchange moves `in` past the body and hands back the old view, so decoding sees this body
  // and nothing after it.
  return AnyMessage::Decode(*type, std::exchange(in, in.subspan(length)).first(length));
}

Packet ReadContent(ByteView& in) {
  const uint8_t flags = ReadByte(in);
  Packet packet{.Type = PacketType(flags & kTypeBits)};
  // Two bits can also hold 3, which is no packet type.
  if (packet.Type > PacketType::Reply)
    throw SerializationError(fmt::format("Illegal packet type: {}", int(packet.Type)));
  if (packet.Type != PacketType::Simple) packet.RequestId = Read7BitEncodedInt(in);
  if (packet.Type == PacketType::Reply) packet.ReplyCode = ReadZigZag7BitEncodedInt(in);
  if (flags & kHasMessage) packet.Message = ReadMessage(in);
  if (flags & kHasAdditionalMessages) {
    const auto count = static_cast<uint32_t>(Read7BitEncodedInt(in));
    // Bounds the count by what the remaining bytes could hold before anything is read: 12 bytes
    // allow at most 12 / 5 = 2 messages.
    if (count > in.size() / kMinMessageSize) throw SerializationError(fmt::format("Illegal message count: {}", count));
    for (uint32_t i = 0; i < count; ++i) packet.AdditionalMessages.push_back(ReadMessage(in));
  }
  return packet;
}

}  // namespace

void PacketSerializer::Serialize(const Packet& packet, Bytes& out) {
  // A buffer of its own, so that a failure while encoding leaves `out` untouched.
  Bytes bytes(kHeaderSize);
  WriteContent(packet, bytes);
  if (bytes.size() > kMaxPacketSize) {
    throw SerializationError(fmt::format("ProcessSend got too large packet. Length={0}", bytes.size()));
  }
  const std::span content = std::span(bytes).subspan(kHeaderSize);
  FillLength(bytes, 0);
  // Taken over the plain content, so it has to come before the scrambling. The header itself is
  // not scrambled.
  Write32BitEncodedInt(std::span(bytes).subspan(kLengthSize), CheckValue(content));
  Scramble(content, _sendKey);
  // This packet has already used the old key. A pending key replaces it for the next one and is
  // then cleared; a pending 0 counts as none.
  _sendKey = _pendingSendKey ? std::exchange(_pendingSendKey, 0) : AdvanceKey(_sendKey);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

std::optional<Packet> PacketSerializer::Deserialize(std::span<uint8_t>& bytes) {
  if (bytes.size() < kLengthSize) return std::nullopt;
  ByteView header = bytes;
  // In 64 bits, because adding 4 to a length near the 32-bit limit would overflow. Reading also
  // moves `header` on to the check value, which is compared further down.
  const int64_t size = Read32BitEncodedInt(header) + int64_t{kLengthSize};
  if (size < kMinPacketSize) throw SerializationError(fmt::format("Illegal packet length: {}", size));
  if (size > int64_t{kMaxPacketSize}) {
    throw SerializationError(fmt::format("ProcessRecvCallback got too large packet. Length={0}", size));
  }
  // Nothing has been changed up to here, so the caller can try again with the same bytes once more
  // have arrived.
  if (std::ssize(bytes) < size) return std::nullopt;

  // Takes the packet off the front before unscrambling it in place, so that no later call
  // unscrambles it a second time.
  const std::span content = std::exchange(bytes, bytes.subspan(size)).first(size).subspan(kHeaderSize);
  Scramble(content, _receiveKey);
  if (CheckValue(content) != Read32BitEncodedInt(header)) throw SerializationError("Hash mismatch");
  _receiveKey = AdvanceKey(_receiveKey);

  ByteView in = content;
  Packet packet = ReadContent(in);
  // Content that goes on after its last field is an error, even though the check value matched.
  if (!in.empty()) throw SerializationError(fmt::format("Mismatched length: {} {}", size, size - std::ssize(in)));
  return packet;
}

}  // namespace velmor
