/*
 * Checks which units a target description selects, with five units on a line named by the letters
 * A to E. Select parses a description, runs it for A and returns the letters in the order found;
 * Filter wraps one filter around all minions of both sides, so that its result shows that filter
 * alone. Later tests cover chained filters, random draws, sorting and the effect of crowd control.
 */
#include "data/rows/unit.h"
#include "skill_test.h"

namespace velmor {
namespace {

// The actor, A, stands at x = 0. Behind it stands its ally, B, at -6; the enemies are C at 2, D at 5 and E at 9.
class Targeting : public SkillTest {
 protected:
  void SetUp() override {
    // D is the only unit built from the walker's row, so the race filter has exactly one match.
    Content.Data.Row<Unit>(staged::kWalker).UnitRaceType = UnitRaceType::Beast;
    units = {&Ally(0), &Ally(-6), &Enemy(2), &Enemy(5, 5, staged::kWalker), &Enemy(9, 5, staged::kSoldier)};
  }

  // Letters follow the spawn order in units; a letter past E throws.
  UnitObject& The(char name) const { return *units.at(name - 'A'); }

  std::string Select(std::string_view members, Vec3 position = {}, bool includeHidden = false,
                     TargetDraws draws = TargetDraws::Shared) const {
    const auto description = JsonHelper::DeserializeObject<TargetDescription>(fmt::format("{{{}}}", members));
    std::string names;
    for (const UnitObject* unit : description.GetTargets(The('A'), position, includeHidden, draws)) {
      const auto found = std::ranges::find(units, unit);
      // A unit that is not one of the five, such as a tower, shows as '#'.
      names += found == units.end() ? '#' : static_cast<char>('A' + (found - units.begin()));
    }
    return names;
  }

  std::string Filter(std::string_view kind, std::string_view members, Vec3 position = {},
                     TargetDraws draws = TargetDraws::Shared) const {
    return Select(
        fmt::format(R"("ObjectType": "MinionAll", "Side": "All", "Filters": [{{"$type": "TargetFilter{}"{}{}}}])", kind,
                    members.empty() ? "" : ", ", members),
        position, false, draws);
  }

  UnitList units;
};

TEST_F(Targeting, EveryFilterKeepsItsUnits) {
  // 400 of 1000 makes B the lowest by ratio, though E has fewer hit points in absolute terms.
  The('B').Hp = 400;
  The('A').CurrentTarget = &The('C');
  The('A').CurrentDefaultHitTarget = &The('D');
  Battle().Apply(Behaviour("Buff", R"("Name": "Mark", "DurationSeconds": 5, "MaximumStackCount": 1)"), The('A'),
                 {&The('D')});
  Battle().ApplyCrowdControl(The('E'), "Silenced", 5);

  // One unit from D, 3 from E, 4 from C, 6 from A and 12 from B.
  const Vec3 nearD{6, 0, 5};
  // A zero position makes ClosestFromPosition and InBoxFromPosition keep nobody, even with
  // Exclude. Chain still starts from it, at A.
  const Vec3 nowhere{};
  // Chain starts at the unit nearest the point and hops from each to the next: D to C is exactly
  // 3, C to A is 2, and B is too far. A box from the actor includes its low edge but not its high
  // one: width 12 takes B at -6, width 10 leaves out D at 5. The InRange filters reach beyond the
  // distance between centres, since D at 5 passes a maximum of 4.5. UnitCountInRange counts the
  // unit itself among its allies, so D, C and E make 3.
  const std::tuple<std::string_view, std::string_view, Vec3, std::string_view> cases[] = {
      {"Actor", "", nowhere, "A"},
      {"Actor", R"("Exclude": true)", nowhere, "BCDE"},
      {"Chain", R"("ChainDistance": 3)", nearD, "DCA"},
      {"Chain", R"("ChainDistance": 0)", nowhere, "A"},
      {"Closest", R"("Exclude": true)", nowhere, "BCDE"},
      {"ClosestFromPosition", "", nearD, "D"},
      {"ClosestFromPosition", R"("Exclude": true)", nowhere, ""},
      {"ClosestInRangeFromPosition", R"("MinimumRange": 2, "MaximumRange": 4)", nearD, "E"},
      {"ClosestInRangeFromPosition", R"("MaximumRange": 0.9)", nearD, ""},
      {"CurrentDefaultHitTarget", "", nowhere, "D"},
      {"CurrentTarget", "", nowhere, "C"},
      {"Farthest", "", nowhere, "E"},
      {"FrontTarget", R"("Exclude": true)", nowhere, "E"},
      {"HasBuff", R"("BuffName": "Mark", "IsExist": true)", nowhere, "D"},
      {"HasBuff", R"("BuffName": "Mark")", nowhere, "ABCE"},
      {"HasCc", R"("CcType": "Silenced", "Exclude": true)", nowhere, "E"},
      {"Hp", R"("MinHpPercent": 0.5)", nowhere, "ACDE"},
      {"Hp", R"("MinHp": 100, "MaxHp": 400)", nowhere, "B"},
      {"InBoxFromActor", R"("Width": 12, "Height": 1)", nowhere, "ABCD"},
      {"InBoxFromActor", R"("Width": 10, "Height": 1)", nowhere, "AC"},
      {"InBoxFromPosition", R"("Width": 1, "Height": 9)", nearD, "CDE"},
      {"InBoxFromPosition", R"("Width": 3, "Height": 9, "Direction": {"z": 1})", nearD, "D"},
      {"InBoxFromPosition", R"("Width": 1, "Height": 9, "Exclude": true)", nowhere, ""},
      {"InOccupiedArea", "", nowhere, "B"},
      {"InRangeFromActor", R"("MinimumRange": 1, "MaximumRange": 4.5)", nowhere, "CD"},
      {"InRangeFromPosition", R"("MaximumRange": 2.5)", nearD, "DE"},
      {"InRangeFromPosition", R"("MaximumRange": 2.5, "Exclude": true)", nowhere, "ABCDE"},
      {"Level", R"("MaximumLevel": 1)", nowhere, "ABCDE"},
      {"Level", R"("MinimumLevel": 2)", nowhere, ""},
      {"LowestHp", "", nowhere, "E"},
      {"LowestHpRatio", "", nowhere, "B"},
      {"OnlyTeamForward", "", nowhere, "ACDE"},
      {"RaceType", R"("UnitRaceType": "Beast, Demon")", nowhere, "D"},
      {"SkillChargeProgress", R"("MaxPercent": 0)", nowhere, "ABCDE"},
      {"SkillChargeProgress", R"("MinPercent": 0.1)", nowhere, ""},
      {"TableId", R"("Ids": [200005, 200006])", nowhere, "DE"},
      {"UnitCountInRange", R"("Range": 4, "Count": 3, "IsAlly": true)", nowhere, "D"},
      {"UnitCountInRange", R"("Range": 2, "Count": 1)", nowhere, "AC"},
  };
  for (const auto& [kind, members, position, expected] : cases) {
    EXPECT_EQ(Filter(kind, members, position), expected) << kind << " " << members;
  }
}

TEST_F(Targeting, APickOfNobodyEndsTheSelectionButAnEmptySetDoesNot) {
  // No ObjectType is given, so the filters start from an empty set. Closest picks nobody and ends
  // the selection, while Hp merely passes the empty set on and Actor can still put A in.
  const auto thenActor = [&](std::string_view first) {
    return Select(
        fmt::format(R"("Filters": [{{"$type": "TargetFilter{}"}}, {{"$type": "TargetFilterActor"}}])", first));
  };
  EXPECT_EQ(thenActor("Closest"), "");
  EXPECT_EQ(thenActor("Hp"), "A");
}

TEST_F(Targeting, OnlyExecutionsDrawFromTheSharedGeneratorOnceForEachUnitDropped) {
  // A copy of the generator, taken before any selection, replays the draws that the battle should
  // make.
  BattleRandom expected = Battle().Random;
  EXPECT_EQ(Filter("Random", R"("Count": 3)", {}, TargetDraws::Local).size(), 3u);
  // Neither the local draw above nor a count larger than the set may advance the shared generator.
  EXPECT_EQ(Filter("Random", R"("Count": 9)"), "ABCDE");

  std::string survivors = "ABCDE";
  while (survivors.size() > 1) survivors.erase(expected.NextIndex(static_cast<int>(survivors.size())), 1);
  // Without a count one unit is kept, so four draws follow, over 5, 4, 3 and 2 units. The next
  // sample of both generators then proves that no draw was added or left out.
  EXPECT_EQ(Filter("Random", ""), survivors);
  EXPECT_EQ(Battle().Random.NextSample(), expected.NextSample());
}

TEST_F(Targeting, DistanceOrderIsStableBothWays) {
  // B is now as far from A as D is. It comes before D in both orders, so descending is a stable
  // sort of its own and not the ascending list reversed.
  The('B').Place({-5, 0, 5});
  EXPECT_EQ(Select(R"("ObjectType": "MinionAll", "Side": "All", "OrderType": "Distance")"), "ACBDE");
  EXPECT_EQ(Select(R"("ObjectType": "MinionAll", "Side": "All", "OrderType": "Distance", "Descending": true)"),
            "EBDCA");
}

TEST_F(Targeting, CrowdControlBendsWhatIsFound) {
  constexpr std::string_view kMinions = R"("ObjectType": "MinionAll", "Side": "Enemy")";
  // These two effects last through the whole test, as the clock never moves; only A's are removed
  // between the steps.
  Battle().ApplyCrowdControl(The('C'), "Hidden", 5);
  Battle().ApplyCrowdControl(The('D'), "UnTargetable", 5);
  EXPECT_EQ(Select(kMinions), "E");
  // Asking for hidden units brings back C, but D stays out because it is untargetable.
  EXPECT_EQ(Select(kMinions, {}, true), "CE");

  Battle().ApplyCrowdControl(The('A'), "Taunted", 5, {}, &The('C'));
  The('A').CurrentTarget = &The('C');
  EXPECT_EQ(Select(R"("Side": "Enemy")"), "C") << "the taunter's kind, and the taunter though hidden";
  The('A').CrowdControlSystem->RemoveAll();

  Battle().ApplyCrowdControl(The('A'), "Siege", 5);
  // Under Siege only towers are left: both marks are units outside the five, and the minion E is
  // gone.
  EXPECT_EQ(Select(R"("ObjectType": "MinionAll, GuardTower", "Side": "Enemy")"), "##");
  The('A').CrowdControlSystem->RemoveAll();

  Battle().ApplyCrowdControl(The('A'), "Confuesd", 5);
  // Confusion swaps the sides: Enemy finds A and its ally B, and Ally finds E, the one enemy that
  // is neither hidden nor untargetable.
  EXPECT_EQ(Select(kMinions), "AB");
  EXPECT_EQ(Select(R"("ObjectType": "MinionAll", "Side": "Ally")"), "E");

  // These calls narrow a list that is already chosen, so C and D stay in it although a selection
  // would skip them.
  SkillArgument argument{.Actor = &The('A'), .Targets = units, .TargetSideTypeFlag = TargetSideTypeFlag::Enemy};
  argument.ResetTargetApplyConfusedCc();
  EXPECT_EQ(argument.Targets, (UnitList{&The('A'), &The('C'), &The('D'), &The('E')}));
  // A is still confused, so Enemy means its own side, and of the four units left only A is on it.
  argument.ResetTargetApplyTeamSideFilter(TargetSideTypeFlag::Enemy);
  EXPECT_EQ(argument.Targets, UnitList{&The('A')});
}

}  // namespace
}  // namespace velmor
