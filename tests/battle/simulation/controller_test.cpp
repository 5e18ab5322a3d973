/*
 * Runs staged battles tick by tick and checks how the controller keeps time, starts, pauses, waits
 * for lost players and ends. The fixture hooks one Timeline to its battle twice, as view and as UI
 * handler, and keeps the finish that the battle announces. A test sends messages or kills units,
 * runs the battle on, then reads the battle, the Timeline and that finish. Where two clients
 * matter, a StagedRoom with a master and a guest takes the place of the single battle. Tests of
 * bad data build a new battle, as the fixture's own exists before the test body runs.
 */
#include <gmock/gmock.h>

#include "battle/simulation/control/battle_setup_check.h"
#include "data/rows/booster.h"
#include "data/rows/summoner_card.h"
#include "support/battle/staged_room.h"
#include "support/core/log_capture.h"

namespace velmor {
namespace {

using namespace staged;
using testing::ElementsAre;
using testing::Pair;

// Records what it hears and answers nothing. Battle must be set before the first second or phase
// is raised, since both of those handlers read its clock.
struct Timeline : GameControlListener, BattleView {
  const GameController* Battle = nullptr;
  // Each with the tick whose work raised it.
  std::vector<std::pair<int, int>> Seconds;
  std::vector<std::pair<int, int>> Phases;
  int Finishes = 0;
  int Pauses = 0;
  int EndSequences = 0;
  std::vector<TeamSide> ExtendedAreas;

  // The counter has already moved on when this is raised, hence the minus one: a second raised by
  // the work of tick 30 finds the counter at 31 and is kept with 30.
  void OnPlayTimeEachSecond(int seconds) override { Seconds.emplace_back(Battle->Clock.GameControlTick - 1, seconds); }
  // The first phase is raised while the counter still stands at 0, so it is kept with tick -1.
  void OnPhaseLevelUpdated(uint8_t level) override { Phases.emplace_back(Battle->Clock.GameControlTick - 1, level); }
  void OnBattleFinished() override { ++Finishes; }
  void OnGamePaused(int, int64_t) override { ++Pauses; }
  void PlayEndSequence(const UnitObject&) override { ++EndSequences; }
  void ShowExtendedArea(TeamSide side, float) override { ExtendedAreas.push_back(side); }
};

// Seen has to be declared ahead of Battle: Battle's initializer takes its address, and members are
// built in the order of their declaration and destroyed in reverse.
class ControllerTest : public testing::Test {
 protected:
  // A test that changes this must then build a battle of its own to see the effect.
  staged::Content Content;
  Timeline Seen;
  StagedBattle Battle{{.View = &Seen}};
  // Empty until the battle has finished, so it may be dereferenced only after that.
  std::optional<RbFinishGame> Finish;

  ControllerTest() {
    Seen.Battle = &Battle;
    Battle.UiHandler = &Seen;
    Battle.Offline.Finished.Add(&Battle, [this](const RbFinishGame& finish) { Finish = finish; });
  }

  // The controller takes the end of a pause as a point in time, not as a length, so the seconds
  // are counted from the battle's present time.
  void Pause(int uid, double seconds) { Battle.PauseGame(uid, Battle.Now.AddSeconds(seconds).Ticks); }
  bool RunToEnd() {
    // The limit leaves room for a battle that runs its full time, which takes 5432 ticks or about
    // 181 seconds. False means the limit came first, and callers assert on it before they read
    // Finish.
    return Battle.RunUntil([&] { return Battle.IsBattleFinished(); }, 200);
  }
};

// The expected values come from a separate implementation of the published algorithm.
TEST(BattleRandomTest, KeepsItsSequenceForEverySeed) {
  // Each call starts a new generator, so two results can be compared from their first draw on.
  const auto draws = [](int seed) {
    BattleRandom random(seed);
    // The braces matter: they guarantee that the three draws are made from left to right, which
    // the arguments of an ordinary call would not.
    return std::vector{random.NextIndex(100000), random.NextIndex(100000), random.NextIndex(100000)};
  };
  EXPECT_THAT(draws(7), ElementsAre(4519, 91563, 67819));
  EXPECT_THAT(draws(2000000000), ElementsAre(37255, 18129, 16859));
  // The sign of a seed makes no difference. INT_MIN has no positive counterpart in an int, so it
  // has to share the sequence of INT_MAX.
  EXPECT_EQ(draws(-7), draws(7));
  EXPECT_EQ(draws(INT_MIN), draws(INT_MAX));
}

// A wait truncates; a time to reach is never reached early. Both keep every whole tick that table data can name, and
// the lessons' counts also keep those of two such times added up.
TEST(BattleClockTest, CountsSecondsInTicks) {
  const BattleClock clock;
  struct Case {
    float Seconds;
    int Wait, Reach;
  };
  // At 30 ticks a second, 0.01 seconds is 0.3 of a tick: a wait of 0, but 1 to reach it. As
  // floats, 0.7 lies just under 21 ticks and 2.2 just over 66, and neither may lose or gain a tick
  // by that. 1.00001 is truly past 30, so reaching it takes 31. Values too large for an int stop
  // at INT_MAX.
  const Case cases[] = {
      {0, 0, 0},           {0.01f, 0, 1},  {0.034f, 1, 2},           {0.5f, 15, 15}, {0.7f, 21, 21},
      {0.99f, 29, 30},     {1, 30, 30},    {1.00001f, 30, 31},       {2.2f, 66, 66}, {100, 3000, 3000},
      {600, 18000, 18000}, {-1, -30, -30}, {1e20f, INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(clock.ToTicks(c.Seconds), c.Wait) << c.Seconds;
    EXPECT_EQ(clock.ToWholeTicks(c.Seconds), c.Wait) << c.Seconds;
    EXPECT_EQ(clock.TicksToReach(c.Seconds), c.Reach) << c.Seconds;
  }
  // A tenth of a second is exactly 3 ticks, so the expected count is found in whole numbers, free
  // of float error, for each tenth up to 6000 seconds.
  for (int tenths = 0; tenths <= 60000; ++tenths) {
    const float seconds = static_cast<float>(tenths) / 10;
    ASSERT_EQ(clock.ToTicks(seconds), tenths * 3) << seconds;
    ASSERT_EQ(clock.ToWholeTicks(seconds), tenths * 3) << seconds;
    ASSERT_EQ(clock.TicksToReach(seconds), tenths * 3) << seconds;
  }

  // A narration's typing and the time it stays, say.
  EXPECT_EQ(clock.ToTicks(2.1f + 6.2f), 248);
  // Adding two floats loses more precision than a single value does: 2.1 and 6.2 should make 249
  // ticks, but their sum falls just short and ToTicks above cuts it to 248. The two counts here
  // must still give 249.
  for (int first = 0; first <= 200; ++first) {
    for (int second = 0; second <= 200; ++second) {
      const float seconds = static_cast<float>(first) / 10 + static_cast<float>(second) / 10;
      ASSERT_EQ(clock.ToWholeTicks(seconds), (first + second) * 3) << first << " " << second;
      ASSERT_EQ(clock.TicksToReach(seconds), (first + second) * 3) << first << " " << second;
    }
  }
}

// The teams in their order, then the screen, whoever was added when; a change made during the walk shows at once.
TEST_F(ControllerTest, EveryListenerHearsTheSameValuesAndTheScreenLast) {
  std::vector<std::string> heard;
  // Notes its name and the unit id first and runs Then afterwards, so whatever Then changes
  // happens in the middle of the walk.
  struct Hearer : GameControlListener {
    Hearer(std::string name, std::vector<std::string>& heard) : Name(std::move(name)), Heard(heard) {}
    std::string Name;
    std::vector<std::string>& Heard;
    std::function<void()> Then;
    void OnUpdateChampionExp(int unitId, int) override {
      Heard.push_back(Name + ":" + std::to_string(unitId));
      if (Then) Then();
    }
  };
  Hearer screen("screen", heard), first("first", heard), second("second", heard), third("third", heard),
      added("added", heard);
  Battle.UiHandler = &screen;
  Battle.AddListener(first);
  Battle.AddListener(second);
  Battle.AddListener(third);

  // Handed to Raise as a variable that the first listener overwrites. The later ones must still
  // hear 7, so the walk may not read it again for each listener.
  int unitId = 7;
  first.Then = [&] {
    unitId = 99;
    Battle.AddListener(added);
  };
  // Taking out one that has been heard moves the rest up, so the next in line misses this event.
  second.Then = [&] { Battle.RemoveListener(first); };
  Battle.Raise(&GameControlListener::OnUpdateChampionExp, unitId, 0);
  EXPECT_THAT(heard, ElementsAre("first:7", "second:7", "added:7", "screen:7"));

  heard.clear();
  second.Then = nullptr;
  // With the walk undisturbed, third is heard again, which shows that it was passed over for one
  // event and not dropped.
  Battle.Raise(&GameControlListener::OnUpdateChampionExp, unitId, 0);
  EXPECT_THAT(heard, ElementsAre("second:99", "third:99", "added:99", "screen:99"));
  // The local screen is gone when the body ends, while the battle lives until the fixture is
  // destroyed.
  Battle.UiHandler = &Seen;
}

TEST_F(ControllerTest, CountsSecondsAndPhasesAndTimesOutAsADraw) {
  Battle.Start();
  ASSERT_TRUE(RunToEnd());
  // The first report comes with tick 0 and the next ones 30 ticks apart. The phases below change
  // after 60 and 120 seconds, at ticks 60 * 30 = 1800 and 120 * 30 = 3600.
  EXPECT_THAT(std::span(Seen.Seconds).first(3), ElementsAre(Pair(0, 0), Pair(30, 0), Pair(60, 1)));
  EXPECT_THAT(Seen.Phases, ElementsAre(Pair(-1, 1), Pair(1800, 2), Pair(3600, 3)));
  EXPECT_EQ(Battle.Clock.GameControlTick, 30 * 181 + 2);
  EXPECT_EQ(Finish->WinnerSide, TeamSide::None);
  EXPECT_EQ(Finish->EndType, BattleEndType::Timeout);
}

TEST_F(ControllerTest, ATimeOutGoesToMoreTowersAndScoresWhatEachSideTook) {
  Battle.Start();
  // One tower lost on the left is the right side's single point; the right side's towers give the
  // left its 2.
  Battle.Kill(*Battle.Left().GuardTowers[0]);
  for (UnitObject* tower : Battle.Right().GuardTowers) Battle.Kill(*tower);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Finish->WinnerSide, TeamSide::PlayerLeft);
  EXPECT_THAT(Finish->HonorChestPointMap, ElementsAre(Pair(TeamSide::PlayerLeft, 2), Pair(TeamSide::PlayerRight, 1)));
}

TEST_F(ControllerTest, OnlyTheFirstTriggerAndTheFirstFinishCount) {
  Battle.Start();
  // The summoner falls first, so giving up afterwards must not change the winner.
  Battle.Kill(*Battle.Right().Summoner);
  Battle.OnGiveUp();
  Battle.Run(1);
  RbFinishGame late;
  // Names the other side on purpose: if this second finish were taken, the winner checked below
  // would change.
  late.WinnerSide = TeamSide::PlayerRight;
  Battle.Receive(late);
  Battle.StartGame(Battle.Now);
  Battle.RunSeconds(5);

  EXPECT_TRUE(Battle.IsBattleFinished());
  EXPECT_EQ(Battle.Context.WinnerSide, TeamSide::PlayerLeft);
  // The fallen summoner is worth the full 3 points, though the test killed neither tower.
  EXPECT_EQ(Finish->HonorChestPointMap.at(TeamSide::PlayerLeft), 3);
  EXPECT_EQ(Seen.Finishes, 1);
  EXPECT_EQ(Seen.EndSequences, 1);
  EXPECT_TRUE(Battle.Right().Summoner->IsDespawned());
}

TEST_F(ControllerTest, ALateStartCatchesUpInHalfSteps) {
  // The start lies one second back, so the battle begins 30 ticks behind.
  Battle.StartGame(Battle.Now.AddSeconds(-1));
  // While the steps are halved, twice as many ticks fit into the same time: half a second ahead is
  // 36 ticks, against 18 once the step is back to normal, as the last line shows.
  EXPECT_EQ(Battle.GetExecutionGameControlTick(0.5f), 36);
  int halfSteps = 0;
  for (; Battle.Clock.FixedStep == kCatchUpStep; ++halfSteps) Battle.Run(1);
  EXPECT_EQ(halfSteps, 15);
  EXPECT_EQ(Battle.GetExecutionGameControlTick(0.5f), 15 + 18);
}

TEST_F(ControllerTest, ABattleThatIsLeftWhileWaitingNeverStarts) {
  // The wait is 2 seconds and the run below 4, so the start time passes after the player has left;
  // the tick count must stay at 0 all the same.
  Battle.StartGame(Battle.Now.AddSeconds(2));
  Battle.ExitGame();
  Battle.RunSeconds(4);
  EXPECT_TRUE(Battle.IsBattleFinished());
  EXPECT_EQ(Battle.Clock.GameControlTick, 0);
  EXPECT_EQ(Seen.EndSequences, 0);
}

TEST_F(ControllerTest, AnOpponentWhoLeavesDuringLoadingLoses) {
  RcUserReleased released;
  released.ReleasedUserUid = kRightId;
  // Received without any call to start the battle, which must reach its end nevertheless.
  Battle.Receive(released);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Finish->WinnerSide, TeamSide::PlayerLeft);
  EXPECT_EQ(Finish->EndType, BattleEndType::UserLeft);
}

TEST_F(ControllerTest, APauseHoldsTicksAndUnitsUntilItIsResumedOrRunsOut) {
  Battle.Start();
  const UnitObject& walker = Battle.Spawn(Battle.Left(), kWalker, -10);
  Pause(kRightId, 5);
  // The second pause moves the deadline without a second notice. Eight seconds is past the first
  // deadline but short of the second, so the battle must still be waiting.
  Pause(kRightId, 10);
  Battle.RunSeconds(8);
  EXPECT_EQ(Seen.Pauses, 1);
  EXPECT_EQ(Battle.Clock.GameControlTick, 0);
  EXPECT_EQ(walker.Position.x, -10);

  Battle.Receive(RcResumeGame());
  Battle.RunSeconds(5);
  // 5 seconds at 30 ticks: the count goes on from 0, and none of the time spent in the pause is
  // caught up.
  EXPECT_EQ(Battle.Clock.GameControlTick, 150);

  Pause(kRightId, 5);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Finish->WinnerSide, TeamSide::PlayerLeft);
  EXPECT_EQ(Finish->EndType, BattleEndType::DisconnectTimeout);
}

TEST_F(ControllerTest, TheLocalPlayerHasThirtySecondsToReconnect) {
  StagedRoom room;
  room.Master.OnConnectionClosed();
  room.Guest.OnConnectionClosed();
  // Counted in ticks: 29 seconds, one short of the limit. The 2 seconds after it carry the guest
  // past 30, while the master has come back in time.
  room.Run(29 * 30);
  room.Master.OnReconnected();
  EXPECT_FALSE(room.GuestSeat.HasTimedOut);
  room.Run(2 * 30);
  EXPECT_TRUE(room.GuestSeat.HasTimedOut);
  EXPECT_FALSE(room.MasterSeat.HasTimedOut);
  EXPECT_TRUE(room.Master.IsGamePaused());
}

// The countdown's dialog may be closed before its time is up: the battle stops waiting then and there, for whoever is
// still away. One that was resumed or reconnected first waits for nobody.
TEST_F(ControllerTest, ClosingTheCountdownEndsTheWaitAtOnce) {
  StagedRoom room;
  room.Guest.OnConnectionClosed();
  room.Run(30);
  room.Guest.OnDisconnectionDialogHidden();
  EXPECT_TRUE(room.GuestSeat.HasTimedOut);

  // The order is the point here: the line is back before the dialog closes, so closing it has no
  // wait left to end.
  room.Master.OnConnectionClosed();
  room.Master.OnReconnected();
  room.Master.OnDisconnectionDialogHidden();
  EXPECT_FALSE(room.MasterSeat.HasTimedOut);

  Battle.Start();
  Pause(kRightId, 30);
  Battle.Receive(RcResumeGame());
  Battle.OnDisconnectionDialogHidden();
  Battle.RunSeconds(1);
  EXPECT_FALSE(Battle.IsBattleEnding());

  Pause(kRightId, 30);
  Battle.RunSeconds(1);
  Battle.OnDisconnectionDialogHidden();
  // The pause had 29 seconds to go, so an end within this short limit can only come from closing
  // the dialog.
  ASSERT_TRUE(Battle.RunUntil([&] { return Battle.IsBattleFinished(); }, 1));
  EXPECT_EQ(Finish->WinnerSide, TeamSide::PlayerLeft);
  EXPECT_EQ(Finish->EndType, BattleEndType::DisconnectTimeout);
}

// Once the end is decided the room's word that the battle goes on is no longer heard, so a line that drops then and
// comes back must set the battle going again itself, or the end that it sends at every tick would never go out.
TEST_F(ControllerTest, ALineBackAfterTheEndIsDecidedLetsTheEndGoOut) {
  Battle.Start();
  Battle.RunSeconds(1);
  Battle.OnGiveUp();
  Battle.OnConnectionClosed();
  Battle.RunSeconds(1);
  Battle.OnReconnected();
  Battle.Receive(RcResumeGame());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Finish->EndType, BattleEndType::GiveUp);
}

TEST_F(ControllerTest, FallenTowersOpenTheirLaneAndWakeTheSummoner) {
  Battle.Start();
  // The point lies at x = 10, on the opponent's half, and the sign of z chooses the lane: tower 1
  // guards the lower one and tower 0 the upper.
  const auto canSpawnAt = [&](float z) { return Battle.Map.IsInSpawnablePolygon({10, z}, TeamSide::PlayerLeft); };
  EXPECT_FALSE(Battle.Right().Summoner->CanAttack);
  Battle.Kill(*Battle.Right().GuardTowers[1]);
  EXPECT_TRUE(canSpawnAt(-5));
  EXPECT_FALSE(canSpawnAt(5));
  EXPECT_TRUE(Battle.Right().Summoner->CanAttack);
  Battle.Kill(*Battle.Right().GuardTowers[0]);
  EXPECT_TRUE(Battle.Map.IsFullExtend(TeamSide::PlayerLeft));
  EXPECT_FALSE(Battle.Map.IsFullExtend(TeamSide::PlayerRight));
  EXPECT_THAT(Seen.ExtendedAreas, ElementsAre(TeamSide::PlayerLeft, TeamSide::PlayerLeft));

  // The player is shown only what the opponent has lost.
  Battle.Kill(*Battle.Left().GuardTowers[0]);
  EXPECT_EQ(Battle.Map.GetSpawnableArea(TeamSide::PlayerRight).Stage, ExtendAreaIndex::Up);
  EXPECT_EQ(Seen.ExtendedAreas.size(), 2u);
}

TEST_F(ControllerTest, AReplayOpensTheLaneWithoutShowingIt) {
  // Serves as the view alone. Its Battle stays null, which ShowExtendedArea does not mind, as it
  // never reads it.
  Timeline seen;
  staged::Options options{.View = &seen};
  options.Context.IsReplay = true;
  StagedBattle replay(options);
  replay.Start();
  replay.Kill(*replay.Right().GuardTowers[1]);
  EXPECT_EQ(replay.Map.GetSpawnableArea(TeamSide::PlayerLeft).Stage, ExtendAreaIndex::Down);
  EXPECT_THAT(seen.ExtendedAreas, testing::IsEmpty());
}

TEST_F(ControllerTest, ASummonerWithoutTowersFightsAndIsOpenFromTheStart) {
  // An id of 0 means no towers. That leaves the summoner awake from the start and the opponent's
  // spawn area fully extended.
  Content.Data.Row<SummonerCard>(kSummonerCard).GuardTowerUnitId = 0;
  const StagedBattle battle;
  EXPECT_TRUE(battle.Left().GuardTowers.empty());
  EXPECT_TRUE(battle.Left().Summoner->CanAttack);
  EXPECT_TRUE(battle.Map.IsFullExtend(TeamSide::PlayerRight));
}

TEST_F(ControllerTest, RefusesTeamDataThatDoesNotFit) {
  const std::function<void(PlayerTeamData&)> faults[] = {
      [](auto& team) { team.BaseObjectSettingIndex = 2; },
      [](auto& team) { team.SummonerCardInfo.reset(); },
      [](auto& team) { team.SummonerCardInfo->TableId = 5; },
      [](auto& team) { team.SummonerCardInfo->GuardTowerObjIds[1] = 5; },
      [](auto& team) { team.ChampionCardInfos[0].TableId = 5; },
      [](auto& team) { team.SpellCardIds[0] = 5; },
      [](auto& team) { team.SpellCardIds = {kBlast, kZap, 0, kRecruit, kUltimate}; },
      [](auto& team) { team.RuneIds = {5}; },
      [](auto& team) { team.Id = 9; },
      [](auto& team) { team.Side = TeamSide::PlayerRight; },
  };
  for (const auto& fault : faults) {
    // Fresh options each time, so a battle is refused for one fault and not for those left by
    // earlier rounds.
    Options options;
    fault(options.Context.TeamDatas[0]);
    // The braces are needed: with parentheses this statement would declare a new battle named
    // options and never pass the faulty ones.
    EXPECT_THROW(StagedBattle{options}, InvalidBattleSetup) << "fault " << &fault - faults;
  }
}

TEST_F(ControllerTest, RefusesABoosterWithTooFewValues) {
  Content.Data.Table<Booster>(
      R"([{"Id": 9, "BoosterSpec": {"Category": "RecoverHpAllyUnitsBooster", "Values": [1]}}])");
  // The booster belongs to the second phase only, yet the battle must be refused when it is built
  // and not when that phase comes.
  Content.Data.Row<SummonerCard>(kSummonerCard).PhaseBoosterIds = {{}, {9}};
  EXPECT_THROW(StagedBattle(), InvalidBattleSetup);
}

TEST_F(ControllerTest, RefusesRulesThatWouldDivideByZero) {
  Content.Data.Rule(R"({"ChampionManaUnitMax": 0})");
  EXPECT_THROW(StagedBattle(), InvalidBattleSetup);
  // Puts the first rule right again, so that only the interval is at fault: 0.02 seconds is 0.6 of
  // a tick, which truncates to 0.
  Content.Data.Rule(R"({"ChampionManaUnitMax": 100, "ManaRegenerationTickSeconds": 0.02})");
  EXPECT_THROW(StagedBattle(), InvalidBattleSetup);
}

TEST_F(ControllerTest, ARejoiningClientJumpsAheadAndRunsWhatItMissed) {
  StagedRoom room;
  room.Run(30);
  // The card is played while the guest is cut off, so its champion can reach the guest only
  // through the sync.
  room.GuestSeat.IsConnected = false;
  room.Master.PlayChampionCard(room.Master.Left().BattleChampionCards[0], {-10, 0, 5});
  room.Run(60);
  room.GuestSeat.IsConnected = true;
  room.Master.Receive(RcRequestSyncBattle());
  room.Run(3);

  EXPECT_FALSE(room.Guest.Left().BattleChampionCards[0].Champion.IsDespawned());
  EXPECT_NEAR(room.Guest.Clock.GameControlTick, room.Master.Clock.GameControlTick, room.Latency);
  EXPECT_TRUE(dynamic_cast<RcBattleSynchronized*>(room.Sent.back().get()));
}

TEST_F(ControllerTest, RefusesASyncFromNobodyOrFromBeyondTheEnd) {
  ExpectError("Invalid battle state");
  Battle.Start();
  // 99 is no player of this battle; the next call names a real player but a tick that no battle
  // reaches. Both must leave the clock and the master role as they were.
  Battle.OnSyncBattle(99, 10, {});
  Battle.OnSyncBattle(kRightId, INT_MAX, {});
  EXPECT_EQ(Battle.Clock.GameControlTick, 0);
  EXPECT_TRUE(Battle.Context.IsMaster());
}

}  // namespace
}  // namespace velmor
