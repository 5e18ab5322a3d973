#include <gtest/gtest.h>

#include "battle_ui/replay/sharing/shared_replay_link.h"
#include "battle_ui/replay/store/record_files.h"

namespace velmor {
namespace {

// Both names come from outside: the server names a battle's replay, and a guild member the link to a shared one. What
// passes becomes a path under the data folder, or an address.
TEST(ReplayNamesTest, OnlyAPlainReplayFileNameNamesABattlesReplay) {
  for (const char* name : {"1234_5678_2_638000000000000000.replay", "x.replay"}) {
    EXPECT_TRUE(RecordFiles::IsReplayName(name)) << name;
  }
  for (const char* name : {"", ".replay", "../x.replay", "/tmp/x.replay", "sub/x.replay", "a\\x.replay",
                           "1234_2.battlelist", "x.replay.shared", "x.txt", ".."}) {
    EXPECT_FALSE(RecordFiles::IsReplayName(name)) << name;
  }
}

TEST(ReplayNamesTest, ALinkIsADayAndAPlainFileName) {
  for (const char* link : {"20991231/1_2_2_3.replay", "20250101/x"}) {
    EXPECT_TRUE(SharedReplayLink::Parse(link)) << link;
  }
  for (const char* link : {"", "20991231", "20991231/", "2099123/x", "209912311/x", "2099-231/x", "../x",
                           "20991231/../../x", "20991231/..", "20991231/a/b", "/20991231/x", "20991231//x",
                           "20991231/x?y", "20991231/x%2f..", "20991231/x#y", "abcdefgh/x"}) {
    EXPECT_FALSE(SharedReplayLink::Parse(link)) << link;
  }
}

}  // namespace
}  // namespace velmor
