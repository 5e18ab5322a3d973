// Packets to bytes and back, for one connection; docs/net.md has the layout. Each direction scrambles its bytes with a
// key that moves on after every packet, so both ends have to handle every packet, in order. The scrambling and the
// check value are the server's format and protect nothing.
#pragma once

#include <optional>
#include <span>

#include "core/io/bytes.h"
#include "net/transport/packet.h"

namespace velmor {

class PacketSerializer {
 public:
  static constexpr size_t kMaxPacketSize = size_t{128} * 1024;

  // Appends the packet. Throws SerializationError, and then neither `out` nor the key has changed.
  void Serialize(const Packet& packet, Bytes& out);

  // Unscrambles and reads the packet at the front of `bytes`, and moves `bytes` past it. Gives nothing while it is
  // incomplete, and throws SerializationError as soon as it cannot be right.
  std::optional<Packet> Deserialize(std::span<uint8_t>& bytes);

  // A pending key takes over after the next packet.
  void SetSerializeWrapKey(int key, bool pending = false) { (pending ? _pendingSendKey : _sendKey) = key; }
  void SetDeserializeWrapKey(int key) { _receiveKey = key; }

 private:
  uint32_t _sendKey = 0;
  uint32_t _pendingSendKey = 0;
  uint32_t _receiveKey = 0;
};

}  // namespace velmor
