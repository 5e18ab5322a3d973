/*
 * Checks the byte form of messages held by a RoomMessagePtr: the order of subtype and common
 * fields, and the refusal of nesting that goes too deep.
 */
#include "protocol/room/room_messages.h"

#include <gtest/gtest.h>

#include "core/records/protobuf.h"

namespace velmor {
namespace {

TEST(RoomMessagesTest, TheEnvelopePutsTheSubTypeFirstAndReadsEitherOrder) {
  const RoomMessagePtr resume = std::make_shared<RcResumeGame>();
  resume->ExecutionTick = 100;
  // DA 1F is the key of field 507 with length 0, and 08 64 is field 1 holding 100.
  EXPECT_EQ(Protobuf::Serialize(resume), (Bytes{0xDA, 0x1F, 0x00, 0x08, 0x64}));

  const auto read = Protobuf::Deserialize<RoomMessagePtr>(Bytes{0x08, 0x64, 0xDA, 0x1F, 0x00});
  EXPECT_TRUE(dynamic_cast<RcResumeGame*>(read.get()));
  EXPECT_EQ(read->ExecutionTick, 100);
}

TEST(RoomMessagesTest, SyncMessagesCannotNestWithoutEnd) {
  Bytes body{0xDA, 0x1F, 0x00};
  const auto wrapIn = [&](Bytes tag) {
    // A length may be padded, so two bytes do for every level.
    tag.insert(tag.end(), {static_cast<uint8_t>(body.size() | 0x80), static_cast<uint8_t>(body.size() >> 7)});
    body.insert(body.begin(), tag.begin(), tag.end());
  };
  const auto nest = [&](int levels) {
    for (int i = 0; i < levels; ++i) {
      wrapIn({0x1A});
      wrapIn({0xCA, 0x25});
    }
  };
  nest(2);
  EXPECT_EQ(dynamic_cast<RbSyncBattle&>(*Protobuf::Deserialize<RoomMessagePtr>(body)).CurrnetMessages.size(), 1u);
  // This wraps the body from above further, to 1002 levels of 7 bytes around the first 3: 7017
  // bytes, which two length bytes can still express.
  nest(1000);
  EXPECT_THROW(Protobuf::Deserialize<RoomMessagePtr>(body), SerializationError);
}

}  // namespace
}  // namespace velmor
