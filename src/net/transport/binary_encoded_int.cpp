/*
 * Converts the integers of a packet's frame to bytes and back, in a variable length of seven bits
 * a byte, in the same with zigzag, and in four fixed bytes. All readers draw on `ReadByte`, which
 * shortens the caller's view, so values must be read in the order they were written.
 */
#include "net/transport/binary_encoded_int.h"

namespace velmor::BinaryEncodedInt {
namespace {

constexpr uint8_t kMoreBytes = 0x80;

}  // namespace

// The lowest seven bits go first: 300 becomes 0xAC 0x02. The shift has to be unsigned, or a
// negative value would never reach the end.
void Write7BitEncodedInt(Bytes& out, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (; bits >= kMoreBytes; bits >>= 7) out.push_back(static_cast<uint8_t>(bits | kMoreBytes));
  out.push_back(static_cast<uint8_t>(bits));
}

// Moves the sign to the lowest bit so that small negative values stay short: -1 becomes 1, 1
// becomes 2 and -2 becomes 3.
void WriteZigZag7BitEncodedInt(Bytes& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  Write7BitEncodedInt(out, static_cast<int32_t>((bits << 1) ^ (0u - (bits >> 31))));
}

// `place` must hold at least four bytes; nothing checks it.
void Write32BitEncodedInt(std::span<uint8_t> place, int32_t value) {
  for (int i = 0; i < 4; ++i) place[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> 8 * i);
}

uint8_t ReadByte(ByteView& in) {
  if (in.empty()) throw SerializationError("The packet ends too early.");
  const uint8_t byte = in.front();
  in = in.subspan(1);
  return byte;
}

int32_t Read7BitEncodedInt(ByteView& in) {
  uint32_t bits = 0;
  // The shifts run 0, 7, 14, 21, 28, so a fifth byte that still announces another one is an error.
  for (int shift = 0; shift < 32; shift += 7) {
    const uint8_t byte = ReadByte(in);
    bits |= static_cast<uint32_t>(byte & ~kMoreBytes) << shift;
    if (!(byte & kMoreBytes)) return static_cast<int32_t>(bits);
  }
  throw SerializationError("Too many bytes in what should have been a 7 bit encoded Int32.");
}

int32_t ReadZigZag7BitEncodedInt(ByteView& in) {
  const auto bits = static_cast<uint32_t>(Read7BitEncodedInt(in));
  return static_cast<int32_t>((bits >> 1) ^ (0u - (bits & 1)));
}

int32_t Read32BitEncodedInt(ByteView& in) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t{ReadByte(in)} << 8 * i;
  return static_cast<int32_t>(bits);
}

}  // namespace velmor::BinaryEncodedInt
