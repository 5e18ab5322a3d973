/*
 * Feeds room messages to a staged battle and checks when they run, what the replay and the log
 * keep of them, and what becomes of the ones that can't run. The helpers build a message and fill
 * in its fields, and AddMessage then either runs it at once or holds it until the clock reaches
 * its ExecutionTick. Listeners and LogCapture observe the result, so they have to be in place
 * before the message that they are to see.
 */
#include <gmock/gmock.h>

#include "support/battle/staged_battle.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

using namespace staged;
using testing::ElementsAre;

using RoomMessageTest = BattleTest;

// Message has to be named by the caller, while Fill is deduced. The fill function gets the
// concrete message, so a lambda taking auto& can set its own fields before the pointer is returned
// as a plain RoomMessagePtr.
template <class Message, class Fill>
RoomMessagePtr Make(Fill fill) {
  const auto message = std::make_shared<Message>();
  fill(*message);
  return message;
}

RoomMessagePtr Emotion(int tick, EmotionType type = EmotionType::Greet) {
  return Make<RbExpressEmotion>([&](auto& m) { m.ExecutionTick = tick, m.SenderUid = kLeftId, m.EmotionType = type; });
}

RoomMessagePtr SpawnSoldier(int id, int teamId = kLeftId, int tableId = kSoldier) {
  return Make<RbSpawnUnitObject>([&](auto& m) { m.TeamId = teamId, m.TableId = tableId, m.Id = id, m.Level = 1; });
}

RoomMessagePtr Skill(int actorId, std::optional<SkillExecutionInfo> info) {
  return Make<RbExecuteSkill>([&](auto& m) { m.ActorId = actorId, m.SkillExecutionInfo = info; });
}

// Ticks and emotions go into one list, because the tests compare their order relative to each
// other and not only what arrived.
struct Trace : GameControlListener {
  std::vector<std::string> Events;

  void OnControlTick(int tick) override { Events.push_back(std::to_string(tick)); }
  void OnEmotionExpressed(int, EmotionType type) override { Events.emplace_back(EnumName(type)); }
};

TEST_F(RoomMessageTest, AMessageRunsJustBeforeItsTickAndALateOneAtOnce) {
  Trace trace;
  Battle().AddListener(trace);
  Battle().Messages.AddMessage(Emotion(2, EmotionType::Thanks));
  Battle().Messages.AddMessage(Emotion(2, EmotionType::Admire));
  Battle().Run(3);
  // Ticks 0, 1 and 2 have run by now, so a message for tick 1 is overdue. It has to show up
  // without another Run.
  Battle().Messages.AddMessage(Emotion(1, EmotionType::Threat));
  EXPECT_THAT(trace.Events, ElementsAre("0", "1", "Thanks", "Admire", "2", "Threat"));
}

TEST_F(RoomMessageTest, TheReplayKeepsEachMessageAtTheTickItRan) {
  struct Record : GameControlListener {
    std::vector<RoomMessagePtr> Messages;
    void AddReplayMessage(const RoomMessagePtr& message) override { Messages.push_back(message); }
  } record;
  Battle().AddListener(record);
  // With five steps run, the clock stands at tick 5. A message with tick 0 is stamped 5 in place
  // and recorded as the same object. One that asked for tick 2 keeps its 2, and the replay holds a
  // separate object stamped 5.
  const RoomMessagePtr onArrival = Emotion(0);
  const RoomMessagePtr late = Emotion(2);
  Battle().Messages.AddMessage(Emotion(6));
  Battle().Run(5);
  Battle().Messages.AddMessage(onArrival);
  Battle().Messages.AddMessage(late);
  Battle().Run(2);

  ASSERT_EQ(record.Messages.size(), 3u);
  EXPECT_EQ(record.Messages[0], onArrival);
  EXPECT_EQ(onArrival->ExecutionTick, 5);
  EXPECT_EQ(record.Messages[1]->ExecutionTick, 5);
  EXPECT_EQ(late->ExecutionTick, 2);
  EXPECT_EQ(record.Messages[2]->ExecutionTick, 6);
}

TEST_F(RoomMessageTest, KeepsTheLastFiftyStampedWithTheirTicks) {
  for (int i = 0; i < 60; ++i) {
    Battle().Run(1);
    Battle().Messages.AddMessage(Emotion(0));
  }
  const auto recent = Battle().Messages.GetCurrentRecordMessages();
  ASSERT_EQ(recent.size(), 50u);
  // The messages are stamped 1 to 60, one after each step, so dropping the oldest ten leaves 11 to
  // 60.
  EXPECT_EQ(recent.front()->ExecutionTick, 11);
  EXPECT_EQ(recent.back()->ExecutionTick, 60);
}

TEST_F(RoomMessageTest, ACommandThatNamesNothingIsLoggedAndDropped) {
  AllowErrors();
  const int tower = Left().GuardTowers[0]->Id;
  // Id 50 is free, 99 exists nowhere, and the tower's id is already taken, so each command fails
  // for one reason. The state hash is taken before the loop to prove that none of them changed the
  // battle.
  const RoomMessagePtr commands[] = {
      SpawnSoldier(50, 99),
      SpawnSoldier(50, kLeftId, 99),
      SpawnSoldier(tower),
      Make<RbSpawnChampion>([](auto& m) { m.TeamId = kLeftId, m.TableId = kSoldier, m.Id = 50; }),
      Make<RbSpawnChampion>([&](auto& m) { m.TeamId = kLeftId, m.TableId = kKnightUnit, m.Id = tower; }),
      Make<RbCastSpellCard>([](auto& m) { m.TeamId = kRightId, m.SpellCardId = 99; }),
      Make<RbCastSpellForBooster>([&](auto& m) { m.TeamId = kLeftId, m.SpellCardId = 99, m.TargetId = tower; }),
      Make<RbSetAiActive>([](auto& m) { m.TeamId = 99; }),
      Skill(tower, std::nullopt),
      Skill(tower, SkillExecutionInfo{.ActionType = SkillActionType::Booster}),
      Skill(tower, SkillExecutionInfo{.ActionType = SkillActionType::Default, .SkillId = 99}),
      Skill(Left().Team->Id, SkillExecutionInfo{.ActionType = SkillActionType::Active}),
      std::make_shared<RqGameReady>(),
  };
  const uint64_t before = Battle().StateHash();
  for (const RoomMessagePtr& command : commands) {
    // A new capture for each command keeps the count of one line from including earlier commands.
    const LogCapture log;
    Battle().Messages.AddMessage(command);
    EXPECT_EQ(log.Lines().size(), 1u) << "command " << &command - commands;
    EXPECT_FALSE(log.Contains("failed:")) << "command " << &command - commands;
  }
  Battle().Messages.AddMessage(Make<RbSyncDeadUnitObject>([&](auto& m) { m.TargetId = Left().Team->Id; }));
  EXPECT_EQ(Battle().StateHash(), before);
}

// The first finish decides the battle; each one logs the counts of the commands that ran, in one entry.
TEST_F(RoomMessageTest, EveryFinishLogsTheCountsAndOnlyTheFirstDecides) {
  const auto finish = [](TeamSide winner, BattleEndType endType) {
    return Make<RbFinishGame>([&](auto& m) { m.WinnerSide = winner, m.EndType = endType; });
  };
  Battle().Messages.AddMessage(SpawnSoldier(50));
  Battle().Messages.AddMessage(SpawnSoldier(51));
  Battle().Messages.AddMessage(Make<RbSyncUpdatePosition>([](auto& m) { m.TargetId = 50; }));
  Battle().Messages.AddMessage(Emotion(0));
  const LogCapture log;
  Battle().Messages.AddMessage(finish(TeamSide::PlayerLeft, BattleEndType::SummonerDead));
  Battle().Messages.AddMessage(finish(TeamSide::PlayerRight, BattleEndType::GiveUp));

  // Two entries in all, one for each finish. The closing bracket pins the count to exactly 2,
  // where a bare 2 would also match 20.
  EXPECT_EQ(log.Count("RbSpawnUnitObject : 2]"), 2);
  EXPECT_EQ(log.Count("RbSyncUpdatePosition : 1]"), 2);
  EXPECT_EQ(log.Count("Message Count"), 2);
  EXPECT_FALSE(log.Contains("RbExpressEmotion"));
  EXPECT_EQ(Battle().Context.WinnerSide, TeamSide::PlayerLeft);
  EXPECT_EQ(Battle().Context.BattleEndType, BattleEndType::SummonerDead);
}

TEST_F(RoomMessageTest, AReplayLogsNoCounts) {
  Options.Context.IsReplay = true;
  Battle().Messages.AddMessage(SpawnSoldier(50));
  const LogCapture log;
  Battle().Messages.AddMessage(Make<RbFinishGame>([](auto& m) { m.WinnerSide = TeamSide::PlayerLeft; }));
  EXPECT_TRUE(Battle().IsBattleFinished());
  EXPECT_FALSE(log.Contains("Message Count"));
}

TEST_F(RoomMessageTest, ASkillWaitsAMomentForItsActor) {
  const auto spawnAfter = [&](int steps, int id) {
    const LogCapture log;
    // A skill whose actor is absent is held for a while before it is given up. An actor that comes
    // after 9 steps is in time and one after 13 is too late. The 20 further steps let a wait that
    // wrongly goes on run out and log. Each call needs its own id, since the earlier soldier has
    // already been spawned.
    Battle().Messages.AddMessage(Skill(id, SkillExecutionInfo{.ActionType = SkillActionType::Default, .SkillId = 1}));
    Battle().Run(steps);
    Battle().Messages.AddMessage(SpawnSoldier(id));
    Battle().Run(20);
    return log.Contains("actor not found");
  };
  EXPECT_FALSE(spawnAfter(9, 50));
  EXPECT_TRUE(spawnAfter(13, 51));
}

TEST_F(RoomMessageTest, DroppingTheQueueFreesWhoeverWaitedForIt) {
  Battle().Run(1);
  UnitChampion& knight = Battle().SpawnChampion(Left(), kKnightUnit, -10);
  BattleChampionCard& archer = Left().BattleChampionCards[1];
  knight.Charge.UpdateActiveCoolTimeProgress(1, false);
  ASSERT_TRUE(Battle().PlayActiveSkill(knight, Vec3(1), nullptr));
  ASSERT_TRUE(Battle().PlayChampionCard(archer, {-10, 0, 0}));
  // The charge is filled again so that it can't be the reason for the refusal. What holds the
  // knight back is the skill message still in the queue, as the same check passes once the queue
  // is cleared with no further charging.
  knight.Charge.UpdateActiveCoolTimeProgress(1, false);
  EXPECT_FALSE(knight.Decider.CheckExecuteActiveAction());

  Battle().Messages.ClearMessages();
  EXPECT_TRUE(knight.Decider.CheckExecuteActiveAction());
  EXPECT_TRUE(archer.IsUseable());
}

}  // namespace
}  // namespace velmor
