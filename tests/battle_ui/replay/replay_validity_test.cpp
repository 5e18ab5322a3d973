#include <gtest/gtest.h>

#include "battle_ui/replay/store/replay_file.h"
#include "protocol/room/room_messages.h"

namespace velmor {

// A message of a later protocol that extends the start of a battle, as another client could record one.
struct RcStartGameExtended : RcStartGame {
  int Extra = 0;
  VELMOR_RECORD(RcStartGameExtended, RcStartGame);
};

VELMOR_FIELDS(RcStartGameExtended, Extra);

namespace {

// The start and the result count only as exactly their own classes.
TEST(ReplayValidityTest, TheStartAndTheResultAreOfExactlyTheirClasses) {
  const auto result = std::make_shared<PcGameResult>();
  EXPECT_FALSE(ReplayFile::IsInvalidReplayData({std::make_shared<RcStartGame>(), result}));
  EXPECT_TRUE(ReplayFile::IsInvalidReplayData({std::make_shared<RcStartGameExtended>(), result}));
  EXPECT_TRUE(
      ReplayFile::IsInvalidReplayData({std::make_shared<RcStartGame>(), std::make_shared<RcPauseGame>(), result}));
  EXPECT_TRUE(ReplayFile::IsInvalidReplayData({}));
}

}  // namespace
}  // namespace velmor
