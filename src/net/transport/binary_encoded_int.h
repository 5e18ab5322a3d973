// The integers of a packet's frame. They are 32 bits wide, unlike those of the message bodies, so a negative one takes
// five bytes. Each reader moves `in` past what it has read, and throws SerializationError when the bytes run out.
#pragma once

#include <cstdint>
#include <span>

#include "core/io/bytes.h"

namespace velmor::BinaryEncodedInt {

void Write7BitEncodedInt(Bytes& out, int32_t value);
void WriteZigZag7BitEncodedInt(Bytes& out, int32_t value);
// Little-endian, over four bytes that were set aside for it.
void Write32BitEncodedInt(std::span<uint8_t> place, int32_t value);

uint8_t ReadByte(ByteView& in);
int32_t Read7BitEncodedInt(ByteView& in);
int32_t ReadZigZag7BitEncodedInt(ByteView& in);
int32_t Read32BitEncodedInt(ByteView& in);

}  // namespace velmor::BinaryEncodedInt
