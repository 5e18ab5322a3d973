// Feeds what libFuzzer makes up to the reader of the packet stream, as the connection does: packet after packet from
// one buffer, each unscrambled with the key that the one before it left. runner.h tells how an input is read.
#include "fuzz/runner.h"
#include "net/transport/packet_serializer.h"
#include "protocol/messages/dyn_data.h"
#include "protocol/messages/session.h"

namespace velmor::fuzz {
namespace {

constexpr int kKeys[] = {0, 0x5EED};

Bytes MakeStream(int key) {
  PacketSerializer serializer;
  serializer.SetSerializeWrapKey(key);
  Bytes stream;
  serializer.Serialize({.Message = PcIdleEcho{7}}, stream);
  serializer.Serialize({PacketType::Request, 3, 0, PqGetDynData{}, {}}, stream);
  serializer.Serialize({PacketType::Reply, 3, -5, PrGetDynData{.Hash = 9, .Data = {1, 2, 3}}, {PcIdleEcho{1}}}, stream);
  return stream;
}

const Bytes& SeedFor(uint8_t choice) {
  static const Bytes seeds[] = {MakeStream(kKeys[0]), MakeStream(kKeys[1])};
  return seeds[choice % 2];
}

void Decode(uint8_t choice, const Bytes& input) {
  PacketSerializer serializer;
  serializer.SetDeserializeWrapKey(kKeys[choice % 2]);
  Bytes buffer = input;
  std::span<uint8_t> unread = buffer;
  while (serializer.Deserialize(unread)) {
  }
}

}  // namespace
}  // namespace velmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmor::fuzz::Run(data, size, velmor::fuzz::SeedFor, velmor::fuzz::Decode);
}
