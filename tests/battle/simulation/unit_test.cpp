/*
 * Plays small staged battles tick by tick and checks how units walk, pick targets, lose and regain
 * hit points, die, leave the field, gain experience and obey crowd control. A test places its
 * units through the fixture, runs the battle for some ticks or seconds, at 30 ticks to the second,
 * and then reads the units' own fields. What a unit does not hold itself, such as texts, clips and
 * flashes, is collected by a view that the fixture hands to the battle through its options. The
 * online tests run a room with two clients instead of the fixture's single battle.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "battle/simulation/movement/move_system.h"
#include "battle/skills/status/crowd_control_system.h"
#include "data/rows/unit.h"
#include "support/battle/staged_room.h"

namespace velmor {
namespace {

using namespace staged;
using testing::ElementsAre;

// Remembers calls in three different ways: texts pile up in the order they came, a clip replaces
// the one before it for the same unit, and a flash is listed just for as long as it is lit. Units
// are told apart by address, so two of the same kind do not mix.
struct Screen : BattleView {
  std::vector<std::string> Texts;
  std::map<const UnitObject*, std::string> Clips;
  std::set<const UnitObject*> Flashing;
  int Released = 0;

  void ShowFloatingText(const UnitObject&, std::string_view text, FloatingTextFont, HpTextUpdateType) override {
    // The text comes in as a view, so a string of its own is made from it that lasts until the
    // test compares it.
    Texts.emplace_back(text);
  }
  void SetAnimation(const UnitObject& unit, const AnimationInfo& clip) override { Clips[&unit] = clip.AnimationName; }
  void ReleaseBody(const UnitObject&) override { ++Released; }
  void SetShaderState(const UnitObject& unit, ShaderTypeFlag state, bool isOn) override {
    if (state != ShaderTypeFlag::Hit) return;
    // The two calls return different types, and the casts to void give both branches of the
    // conditional the same one.
    isOn ? void(Flashing.insert(&unit)) : void(Flashing.erase(&unit));
  }
};

// A base class of its own for one member, so that the screen is built before the battle fixture
// and destroyed after it. As a plain member of the test class it would be gone before the
// fixture's destructor runs, while the options still point at it.
struct WithScreen {
  Screen Seen;
};

class UnitTest : public WithScreen, public BattleTest {
 protected:
  UnitTest() { Options.View = &Seen; }

  UnitObject& Ally(int unitId, float x, float z = 5) { return Battle().Spawn(Left(), unitId, x, z); }
  UnitObject& Enemy(int unitId, float x, float z = 5) { return Battle().Spawn(Right(), unitId, x, z); }
  UnitChampion& Knight(float x) { return Battle().SpawnChampion(Left(), kKnightUnit, x); }

  // Gives units of this kind a passive with id 2 that deals 7 damage and then lasts 3 seconds. The
  // trigger is set by replacing the first "Update" in the text that AreaSkill returns; without
  // that word, replace would throw. The callers do this before they spawn the unit. A 993 in the
  // tests below is 1000 less one such hit.
  void GivePassive(int unitId, std::string_view event) {
    std::string skill = AreaSkill(Damage(7) + R"(, {"$type": "BehaviourDescLifeTime", "DurationSeconds": 3})",
                                  R"("Id": 2, "Name": "P",)");
    skill.replace(skill.find("Update"), std::strlen("Update"), event);
    Content.SetSkillFile(unitId, fmt::format(R"({{"PassiveDescMap": {{"2": {}}}}})", skill));
  }
};

TEST_F(UnitTest, WalksUpFightsOnceASecondAndGoesOn) {
  const UnitObject& soldier = Ally(kSoldier, -10);
  UnitObject& hut = Enemy(kHut, 0);
  ASSERT_TRUE(Battle().RunUntil([&] { return hut.Hp < 100; }));
  EXPECT_NEAR(soldier.Position.x, -1.5f, 0.3f);
  // Three seconds after the first hit, three more have landed: 40 hit points are gone, 10 for each
  // of the four.
  Battle().Run(90);
  EXPECT_EQ(hut.Hp, 60);

  ASSERT_TRUE(Battle().RunUntil([&] { return hut.State == BasicStateType::Dead; }));
  EXPECT_EQ(Seen.Clips[&hut], "death");
  // The body stays for about two seconds after the death. The reference to the hut can still be
  // read once the unit has left the registry, and the soldier has walked on past the place where
  // it stood.
  Battle().RunSeconds(2.2f);
  EXPECT_TRUE(hut.IsDespawned());
  EXPECT_FALSE(Battle().Units.ContainUnit(hut.Id));
  EXPECT_EQ(Seen.Released, 1);
  EXPECT_GT(soldier.Position.x, 1);
  EXPECT_EQ(Seen.Clips[&soldier], "walk");
}

// A building that is free to act and does nothing stands in its "wait" clip; one that may not attack asks for no clip
// at all, and leaves whatever plays to go on.
TEST_F(UnitTest, ABuildingAsksForItsIdleClipOnlyWhileItIsFreeToAct) {
  UnitObject& hut = Enemy(kHut, 0);
  Battle().Run(3);
  EXPECT_EQ(Seen.Clips[&hut], "wait");
  // Overwriting the recorded clip by hand shows whether the unit asks again: if the mark is still
  // there after a run, no request has come in.
  Seen.Clips[&hut] = "hit";
  Battle().Run(1);
  EXPECT_EQ(Seen.Clips[&hut], "wait");

  hut.CanAttack = false;
  Seen.Clips[&hut] = "hit";
  Battle().Run(10);
  EXPECT_EQ(Seen.Clips[&hut], "hit");
  hut.CanAttack = true;
  Battle().Run(1);
  EXPECT_EQ(Seen.Clips[&hut], "wait");
}

// Freed slots are handed out like a stack. The first unit's slot is freed, then the second's, so
// the fourth unit takes the second's and the fifth takes the first's. Read in slot order, that
// gives fifth, fourth, third.
TEST_F(UnitTest, ANewUnitTakesTheSlotThatWasFreedLast) {
  UnitObject& first = Ally(kDummy, -10);
  UnitObject& second = Ally(kDummy, -10);
  UnitObject& third = Ally(kDummy, -10);
  first.OnDespawn(true, 0);
  second.OnDespawn(true, 0);
  UnitObject& fourth = Ally(kDummy, -10);
  UnitObject& fifth = Ally(kDummy, -10);
  EXPECT_THAT(Battle().Units.FindAliveUnits(TeamSide::PlayerLeft, UnitObjectTypeFlag::MinionAll),
              ElementsAre(&fifth, &fourth, &third));
}

// A target is kept although another is somewhat nearer, so that a unit does not waver between two.
// With the current target at 5, a rival at 4 is not enough and one at 3.9 is. An enemy at 6.6 is
// too far away to be chosen at all.
TEST_F(UnitTest, KeepsItsTargetUntilAnotherIsClearlyNearer) {
  UnitObject& soldier = Ally(kSoldier, 0);
  UnitObject& far = Enemy(kDummy, 6.6f);
  const auto pick = [&] { return soldier.Targeting.UpdateCurrentTarget(false), soldier.CurrentTarget; };
  EXPECT_EQ(pick(), nullptr);
  far.Position.x = 5;
  EXPECT_EQ(pick(), &far);
  UnitObject& near = Enemy(kDummy, 4);
  EXPECT_EQ(pick(), &far);
  near.Position.x = 3.9f;
  EXPECT_EQ(pick(), &near);

  // A target that becomes hidden is dropped at the next update, and the choice falls back on the
  // one at 5.
  Battle().ApplyCrowdControl(near, "Hidden", 5);
  EXPECT_EQ(pick(), &far);
  UnitObject& hut = Enemy(kHut, 6);
  // Under a siege the soldier passes over the unit at 5 and takes the building at 6. The taunt
  // that follows names its source and wins over the siege, which is still running.
  Battle().ApplyCrowdControl(soldier, "Siege", 5);
  soldier.Targeting.UpdateCurrentTarget(true);
  EXPECT_EQ(soldier.CurrentTarget, &hut);
  Battle().ApplyCrowdControl(soldier, "Taunted", 5, {}, &far);
  EXPECT_EQ(pick(), &far);
}

// Every client settles a tie the same way: by the registry's order, wherever the two stand.
TEST_F(UnitTest, OfTwoAsNearTheFirstInTheRegistryIsTaken) {
  UnitObject& soldier = Ally(kSoldier, 0);
  UnitObject& one = Enemy(kDummy, 0, 8);
  UnitObject& other = Enemy(kDummy, 0, 2);
  // Held in a variable because std::ranges::find_if gives back no usable iterator for a temporary
  // that owns its elements.
  auto units = Battle().Units.All();
  const UnitObject* first =
      *std::ranges::find_if(units, [&](const UnitObject* unit) { return unit == &one || unit == &other; });
  // Both stand 3 away from the soldier at z 5, and the second round swaps their places. A choice
  // made by position would change with the swap, while one made by registry order stays the same.
  for (const float z : {8.0f, 2.0f}) {
    one.Position.z = z;
    other.Position.z = 10 - z;
    soldier.Targeting.UpdateCurrentTarget(true);
    EXPECT_EQ(soldier.CurrentTarget, first) << "the first at z " << first->Position.z;
  }
}

// For three seconds the summoner leaves an enemy near it alone. The zap wakes it, and the 10 hit
// points that the dummy then loses are its answer.
TEST_F(UnitTest, ASummonerSitsOutUntilItIsHit) {
  const UnitObject& dummy = Enemy(kDummy, -28, -1);
  Battle().RunSeconds(3);
  EXPECT_EQ(dummy.Hp, 1000);
  Battle().Cast(Right(), kZap, {}, Left().Summoner);
  Battle().RunSeconds(1);
  EXPECT_EQ(dummy.Hp, 990);
}

TEST_F(UnitTest, HitPointsStayBetweenTheirBounds) {
  UnitObject& dummy = Ally(kDummy, -10);
  // Adding this much to 1000 would overflow an int, yet the result stops at the maximum. The
  // floating text shows the amount asked for and not the part that took effect, for this heal and
  // for the 5000 damage alike.
  dummy.Health.Heal(INT_MAX);
  EXPECT_EQ(dummy.Hp, 1000);
  Battle().ApplyCrowdControl(dummy, "Immortal", 1);
  dummy.Health.UpdateHp(-5000, kNoId, 0, HpTextUpdateType::DefaultHit);
  EXPECT_EQ(dummy.Hp, 1);
  EXPECT_THAT(Seen.Texts, ElementsAre("+2147483647", "5000"));
}

// The guest's own zap leaves its hit points alone. The master's takes effect after a trip through
// the room, which is why nothing has changed right after the cast and both clients show 980 ten
// ticks later. It is 980 and not 960, so the guest's zap was not added later either.
TEST_F(UnitTest, OnlineOnlyTheMasterChangesHitPoints) {
  StagedRoom room;
  const auto hurt = [](StagedBattle& client) { client.Cast(client.Left(), kZap, {}, client.Right().Summoner); };
  hurt(room.Guest);
  room.Run(10);
  EXPECT_EQ(room.Guest.Right().Summoner->Hp, 1000);
  hurt(room.Master);
  EXPECT_EQ(room.Master.Right().Summoner->Hp, 1000);
  room.Run(10);
  EXPECT_EQ(room.Master.Right().Summoner->Hp, 980);
  EXPECT_EQ(room.Guest.Right().Summoner->Hp, 980);
}

// A campaign battle or a lesson has nobody to keep in step, so online too its hit points change at once and are never
// sent; a training waits for the room, as a battle against a player does.
TEST_F(UnitTest, OnlineACampaignBattleOrALessonChangesHitPointsAtOnce) {
  for (const GameModeType mode : {GameModeType::Campaign, GameModeType::Tutorial, GameModeType::Training}) {
    SCOPED_TRACE(EnumName(mode));
    Options.Context.GameMode = mode;
    StagedRoom room(Options);
    const bool isAtOnce = mode != GameModeType::Training;
    room.Master.Cast(room.Master.Left(), kZap, {}, room.Master.Right().Summoner);
    EXPECT_EQ(room.Master.Right().Summoner->Hp, isAtOnce ? 980 : 1000);
    // The cast yields null for a message of another type, and the count reads that as false.
    const auto isHitPoints = [](const RoomMessagePtr& message) { return dynamic_cast<RbSyncUpdateHp*>(message.get()); };
    EXPECT_EQ(std::ranges::count_if(room.Sent, isHitPoints), isAtOnce ? 0 : 1);
    room.Run(10);
    // In all three modes the zap counts once: a change made at once is not repeated when the room
    // runs on.
    EXPECT_EQ(room.Master.Right().Summoner->Hp, 980);
  }
}

// The knight stands 5 from the first kill and the archer 15, so the knight alone gets the
// soldier's 10 points. As the killer in the second case the archer shares in spite of the
// distance, and each gets 5. A guard tower gives 30 to both.
TEST_F(UnitTest, ExperienceIsSharedByTheChampionsInReach) {
  const UnitChampion& knight = Knight(-5);
  UnitChampion& archer = Battle().SpawnChampion(Left(), kArcherUnit, -15);
  Battle().Kill(Enemy(kSoldier, 0));
  EXPECT_THAT((std::array{knight.Exp, archer.Exp}), ElementsAre(10, 0));
  Battle().Kill(Enemy(kSoldier, 0), &archer);
  EXPECT_THAT((std::array{knight.Exp, archer.Exp}), ElementsAre(15, 5));
  Battle().Kill(*Right().GuardTowers[0]);
  EXPECT_THAT((std::array{knight.Exp, archer.Exp}), ElementsAre(45, 35));
  // One point cannot be split between two champions that are both 5 away. It goes to one of them
  // and is neither lost nor paid twice.
  Content.Data.Row<Unit>(kSoldier).Exp = 1;
  Battle().Kill(Enemy(kSoldier, -10));
  EXPECT_THAT((std::array{knight.Exp, archer.Exp}), ElementsAre(45, 36));
}

TEST_F(UnitTest, AGradeRaisesHitPointsAndCanUnlockTheActiveSkill) {
  // The rule counts grades from one and the champion's Grade from zero, so a 2 here is met at
  // Grade 1.
  Content.Data.Rule().EnableActiveSkillFromThisChampionGrade = 2;
  Battle().Run(1);
  UnitChampion& knight = Knight(-10);
  knight.Hp = 100;
  knight.AddExp(90, true);
  EXPECT_FALSE(Battle().PlayActiveSkill(knight, Vec3(1), nullptr));
  // This makes 175 points. Grade 1 runs from 100 to 250, which puts the champion 75 of 150, or
  // half, of the way through it.
  knight.AddExp(85, false);
  EXPECT_EQ(knight.Grade, 1);
  EXPECT_FLOAT_EQ(knight.GetGradeExpProgress(), 0.5f);
  EXPECT_EQ(knight.Hp, 120 + 24);
  EXPECT_TRUE(knight.Charge.IsActiveSkillActivated());
  EXPECT_EQ(Seen.Texts.front(), "+90xp");

  // The first thousand lifts the knight to the last grade with 1175 points; there the second adds
  // nothing.
  knight.AddExp(1000, false);
  knight.AddExp(1000, false);
  EXPECT_EQ(knight.Grade, 3);
  EXPECT_EQ(knight.Exp, 1175);
}

// The charge fills in 10 seconds on the field. Four seconds give 0.4, the 20 seconds spent dead
// add nothing, and 6.1 more fill it. Using the skill empties it at once, so the second call is
// refused, and a second later it is back at 0.1.
TEST_F(UnitTest, TheActiveSkillChargesOnlyOnTheFieldAndIsSentOnce) {
  UnitChampion& knight = Knight(-25);
  Battle().RunSeconds(4);
  Battle().Kill(knight);
  Battle().RunSeconds(20);
  // The returned reference is not needed: the checks below go on reading the champion through the
  // one from before its death.
  Knight(-25);
  EXPECT_NEAR(knight.Charge.Progress(), 0.4f, 0.01f);
  Battle().RunSeconds(6.1f);

  const UnitObject& dummy = Enemy(kDummy, 5, -5);
  EXPECT_TRUE(Battle().PlayActiveSkill(knight, dummy.Position, nullptr));
  EXPECT_FALSE(Battle().PlayActiveSkill(knight, dummy.Position, nullptr));
  Battle().RunSeconds(1);
  EXPECT_EQ(dummy.Hp, 950);
  EXPECT_NEAR(knight.Charge.Progress(), 0.1f, 0.01f);
}

// The skill set off by the death lasts 3 seconds, and the usual two or so before the body goes are
// counted after it. So the first unit is still there after 4 seconds and gone after 5.5.
TEST_F(UnitTest, ADeathWaitsForItsLastSkillButNotForOneThatWasDropped) {
  GivePassive(kWalker, "Dead");
  UnitObject& first = Ally(kWalker, -10);
  Battle().Kill(first);
  Battle().RunSeconds(4);
  EXPECT_EQ(Right().Summoner->Hp, 993);
  EXPECT_FALSE(first.IsDespawned());
  Battle().RunSeconds(1.5f);
  EXPECT_TRUE(first.IsDespawned());

  UnitObject& second = Ally(kWalker, -10);
  Battle().Kill(second);
  // Drops the skill while it is still a queued message. With nothing left to wait for, the second
  // unit is gone after the usual time.
  Battle().Messages.ClearMessages();
  Battle().RunSeconds(2.2f);
  EXPECT_TRUE(second.IsDespawned());
}

TEST_F(UnitTest, AHitThatHurtsFlashesTheUnitForATenthOfASecond) {
  UnitObject& dummy = Ally(kDummy, -10);
  UnitObject& archer = Enemy(kDummy, 10);
  Battle().Apply(Damage(0), archer, {&dummy});
  EXPECT_THAT(Seen.Flashing, testing::IsEmpty());
  Battle().Apply(Damage(5), archer, {&dummy});
  EXPECT_THAT(Seen.Flashing, ElementsAre(&dummy));
  Battle().Run(2);
  EXPECT_THAT(Seen.Flashing, ElementsAre(&dummy));
  Battle().Run(1);
  EXPECT_THAT(Seen.Flashing, testing::IsEmpty());
}

TEST_F(UnitTest, AKillSetsOffTheKillersPassive) {
  GivePassive(kDummy, "KillTarget");
  UnitObject& victim = Enemy(kSoldier, 10);
  Battle().Apply(Damage(50), Ally(kDummy, -10), {&victim});
  Battle().Run(5);
  EXPECT_EQ(Right().Summoner->Hp, 993);
}

TEST_F(UnitTest, ADespawnRefundsOnceAndOnlyForTheLiving) {
  UnitObject& alive = Ally(kDummy, -10);
  UnitObject& dead = Ally(kDummy, -10);
  Battle().Kill(dead);
  // The living unit is refunded and released at the first call, and its second call does nothing.
  // The dead one brings neither mana nor a release.
  for (UnitObject* unit : {&alive, &alive, &dead}) unit->OnDespawn(true, 0.5f);
  EXPECT_EQ(Left().Mana.TotalMana, 550);
  EXPECT_EQ(Seen.Released, 1);
}

// The form outlasts the effect by the behaviours that run on its cancel: 1 second of effect and 1
// of lifetime make 2, so the unit is still changed at 1.5 seconds and itself again at 2.5.
TEST_F(UnitTest, APolymorphEndsWithItsTimeOrWithADespawn) {
  const std::string form =
      fmt::format(R"("PolymorphUnitId": {}, "BehaviourDescsOnCancel": [{{"$type": "BehaviourDescLifeTime",
      "DurationSeconds": 1}}],)",
                  kDummy);
  UnitChampion& knight = Knight(-25);
  Battle().ApplyCrowdControl(knight, "Polymorphed", 1, form);
  Battle().RunSeconds(1.5f);
  EXPECT_EQ(knight.TableId, kDummy);
  Battle().RunSeconds(1);
  EXPECT_EQ(knight.TableId, kKnightUnit);

  Battle().ApplyCrowdControl(knight, "Polymorphed", 10, form);
  // A despawn does not wait for those behaviours. The unit has its own id and speed back at once,
  // and its card has begun to count down to the respawn.
  knight.OnDespawn(true, 0);
  EXPECT_EQ(knight.TableId, kKnightUnit);
  EXPECT_EQ(knight.GetStatusValue(StatusType::MoveSpeed), 3);
  EXPECT_EQ(Left().BattleChampionCards[0].RemainRespawnCoolTime(), 2);
}

TEST_F(UnitTest, ASleeperHealsUntilAnythingWakesIt) {
  UnitObject& dummy = Ally(kDummy, -10);
  UnitObject& tower = *Left().GuardTowers[0];
  for (UnitObject* unit : {&dummy, &tower}) {
    unit->Hp = 100;
    Battle().ApplyCrowdControl(*unit, "Sleep", 10, R"("TickSeconds": 1, "HealPercentage": 0.1,)");
  }
  // Two ticks of the sleep fit into 2.5 seconds, each healing a tenth of 1000. The tower sleeps
  // too but is not healed.
  Battle().RunSeconds(2.5f);
  EXPECT_EQ(dummy.Hp, 300);
  EXPECT_EQ(tower.Hp, 100);
  // Even a hit for no damage wakes the sleeper.
  Battle().Apply(Damage(0), tower, {&dummy});
  EXPECT_FALSE(dummy.HasCc(CrowdControlType::Sleep));

  // A stun does not take hold on a unit that is asleep, and the sleep goes on.
  Battle().ApplyCrowdControl(tower, "Stun", 1);
  EXPECT_TRUE(tower.HasCc(CrowdControlType::Sleep));
  EXPECT_FALSE(tower.HasCc(CrowdControlType::Stun));
}

TEST_F(UnitTest, AStunKeepsItsClipAgainstEveryOtherRequest) {
  UnitObject& walker = Ally(kWalker, -10);
  Battle().ApplyCrowdControl(walker, "Stun", 1);
  walker.Look.SetAnimation("attack");
  Battle().Run(20);
  EXPECT_EQ(Seen.Clips[&walker], "stun");
  Battle().Run(20);
  EXPECT_EQ(Seen.Clips[&walker], "walk");
}

// Every client eases the actor from where the deciding client saw it: the longer it has stood, the nearer to where the
// skill was chosen.
TEST_F(UnitTest, ARelayedSkillPlacesItsActorByHowLongItHasStood) {
  GivePassive(kHut, "KillTarget");
  UnitObject& hut = Enemy(kHut, 10);
  const SkillExecutionInfo info{.ActionType = SkillActionType::Passive,
                                .TriggerEventType = TriggerEventType::KillTarget,
                                .SkillId = 2,
                                .ActorPosition = EngineUtility::ToVector3Proto({10, 0, 5}),
                                .PredictedActorPosition = EngineUtility::ToVector3Proto({12, 0, 5})};
  for (const auto [ticks, x] : {std::pair{0, 12.0f}, {6, 11.0f}, {15, 10.0f}}) {
    // Starts the time of standing anew, because the round before left the unit in ReviseAction. At
    // 0 ticks the actor is placed at 12, at 6 ticks halfway at 11, and at 15 it has reached 10 and
    // goes no further.
    hut.MoveSystem->TryChangeState(MoveStateType::Stay);
    Battle().Run(ticks);
    hut.Actions.ExecuteSkillAction(info);
    EXPECT_EQ(hut.MoveSystem->StateType(), MoveStateType::ReviseAction) << ticks;
    EXPECT_NEAR(hut.MoveSystem->PredictedPosition().x, x, 1e-3f) << "after standing " << ticks << " ticks";
  }
}

TEST_F(UnitTest, AConfusedUnitTurnsARelayedSkillOnItsOwnSide) {
  GivePassive(kDummy, "KillTarget");
  UnitObject& actor = Ally(kDummy, -4);
  UnitObject& friendly = Ally(kDummy, -3);
  UnitObject& enemy = Enemy(kDummy, 3);
  const SkillExecutionInfo info{.ActionType = SkillActionType::Passive,
                                .TriggerEventType = TriggerEventType::KillTarget,
                                .SkillId = 2,
                                .TargetIds = {friendly.Id, enemy.Id}};
  // The deciding client chose the targets, and they are hit as they come.
  actor.Actions.ExecuteSkillAction(info);
  Battle().Run(5);
  EXPECT_EQ(friendly.Hp, 993);
  EXPECT_EQ(enemy.Hp, 993);

  Battle().ApplyCrowdControl(actor, "Confuesd", 10);
  actor.Actions.ExecuteSkillAction(info);
  Battle().Run(5);
  EXPECT_EQ(friendly.Hp, 986);
  EXPECT_EQ(enemy.Hp, 993) << "a skill aimed at enemies hits the confused unit's own side";
}

// The burst has a radius of 3 and both enemies stand 2 from the actor, so whatever is spared is
// spared by the crowd control and not by distance. The expected hit points run on from case to
// case.
TEST_F(UnitTest, ARelayedAttackHitsOnlyWhatASiegeOrATauntLeavesItsActor) {
  const std::string burst =
      fmt::format(R"({{"$type": "BehaviourDescSpawnAttackObject", "BehaviourDescsOnCollision": [{}],
      "AttackObjectDesc": {{"AttackObjectType": "Sphere", "SphereRadius": 3, "BasePositionType": "Actor",
      "BaseDirectionType": "TeamForward", "DurationSeconds": 0.1}}}})",
                  Damage(7));
  Content.SetSkillFile(
      kDummy, fmt::format(R"({{"DefaultDescMap": {{"1": {}}}}})", AreaSkill(burst, R"("Id": 1, "Name": "Burst",)")));
  UnitObject& actor = Ally(kDummy, 0);
  UnitObject& walker = Enemy(kDummy, 2);
  UnitObject& hut = Enemy(kHut, 0, 7);
  struct Case {
    std::string_view CrowdControl;
    UnitObject* Target;
    int WalkerHp, HutHp;
  };
  for (const auto& [control, target, walkerHp, hutHp] :
       {Case{"", &walker, 993, 93}, Case{"Siege", &hut, 993, 86}, Case{"Taunted", &walker, 986, 86}}) {
    // Each effect would last 10 seconds and a round takes ten ticks, so without this the siege
    // would still bind the actor in the taunt's round.
    actor.CrowdControlSystem->RemoveAll();
    if (!control.empty()) Battle().ApplyCrowdControl(actor, control, 10, {}, target);
    actor.CurrentTarget = target;
    actor.Actions.ExecuteSkillAction({.ActionType = SkillActionType::Default, .SkillId = 1});
    Battle().Run(10);
    EXPECT_EQ(walker.Hp, walkerHp) << control;
    EXPECT_EQ(hut.Hp, hutHp) << control;
  }
}

}  // namespace
}  // namespace velmor
