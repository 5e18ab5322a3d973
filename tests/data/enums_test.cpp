/*
 * Tests the shared enums: how flags are written to JSON and read back, how masks match single
 * values, and what the lists of numeric values hold.
 */
#include "core/records/json_helper.h"
#include "data/enums/battle.h"
#include "data/enums/cards.h"
#include "data/enums/numeric_values.h"
#include "data/enums/units.h"

namespace velmor {
namespace {

TEST(SharedEnums, FlagsAreWrittenByTheirNames) {
  EXPECT_EQ(JsonHelper::SerializeObject(UnitCounterTypeFlag::Small | UnitCounterTypeFlag::Large), R"("Small, Large")");
  EXPECT_EQ(JsonHelper::DeserializeObject<UnitCounterTypeFlag>(R"("Small, Large")"), UnitCounterTypeFlag{10});
  // The value 3 has two bits set but a name of its own, so it is written as that one name and not
  // as a pair.
  EXPECT_EQ(JsonHelper::SerializeObject(UnitObjectTypeFlag{3}), R"("HonorBuilding")");
  EXPECT_FALSE(HasAnyFlag(UnitObjectTypeFlag::All, UnitObjectTypeFlag::Team));
  for (const ChampionType role : EnumValues<ChampionType>()) {
    EXPECT_EQ(IsBelongTo(role, ChampionTypeFlag::All), role != ChampionType::None);
  }
}

TEST(SharedEnums, NumericValuesHoldEveryValueInAscendingOrder) {
  const std::vector<int>& stats = StatusTypeExtentions::NumericValues();
  EXPECT_EQ(stats.size(), EnumValues<StatusType>().size());
  EXPECT_TRUE(std::ranges::is_sorted(stats));
  EXPECT_EQ(stats.front(), int(StatusType::None));
  // Equal addresses show that each call returns the same list and does not build a new one.
  EXPECT_EQ(&stats, &StatusTypeExtentions::NumericValues());

  const std::vector<uint8_t>& events = TriggerEventTypeExtentions::NumericValues();
  EXPECT_EQ(events.size(), EnumValues<TriggerEventType>().size());
  EXPECT_TRUE(std::ranges::is_sorted(events));
}

}  // namespace
}  // namespace velmor
