#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/event_system.h"
#include "core/time/frame_time.h"
#include "engine/scene/scene_graph.h"
#include "resources/pools/spawn_pool.h"
#include "support/battle_ui/shown_field.h"

namespace velmor {
namespace {

class ShownBattleTest : public ShownFieldTest, public Referable {
 protected:
  // The names of the pooled objects that somebody still holds.
  static std::vector<std::string> ObjectsInUse() {
    std::vector<std::string> names;
    for (Node& root : G::SceneGraph().Roots()) {
      for (const PoolMember* member : root.GetComponentsInChildren<PoolMember>(Inactive::Include)) {
        if (!member->IsQueued) names.push_back(member->TemplateName);
      }
    }
    return names;
  }
};

TEST_F(ShownBattleTest, ABattleEndsTheSameDrawnAndUndrawnAndLeavesNothingBehind) {
  int endSequences = 0;
  G::EventSystem().RegisterListener<EndSequenceFinishedEvent>(this, [&](const auto&) { ++endSequences; });
  for (const int seed : {1, 2}) {
    Show(Content().DrawBattle(seed));
    StagedBattle unseen(Content().DrawBattle(seed));
    unseen.Start();
    for (int second = 0; !Battle->IsBattleFinished(); ++second) {
      Wait(1);
      while (unseen.Clock.Steps.Now < Battle->Clock.Steps.Now) unseen.Run(1);
      ASSERT_EQ(Battle->StateHash(), unseen.StateHash()) << "after " << second << " s";
      if (second % 12 == 11) Screenshot(fmt::format("field_battle{}_{:03}", seed, second));
    }
    StepUntil([&] { return endSequences == seed; });
    Wait(0.2f);
    Screenshot(fmt::format("field_battle{}_end", seed));
    ClearBattle();
    Wait(2);
    EXPECT_THAT(ObjectsInUse(), testing::IsEmpty());
  }
}

TEST_F(ShownBattleTest, ABattleThatIsBrokenOffLeavesNothingBehind) {
  G::Time().TimeScale = 4;
  Show(Content().DrawBattle(3));
  Wait(10);
  ASSERT_THAT(ObjectsInUse(), testing::Contains(testing::StartsWith("hero_indicator")));
  ClearBattle();
  Wait(1);
  EXPECT_THAT(ObjectsInUse(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmor
