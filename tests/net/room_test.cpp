/*
 * Plays whole battles between a client and the test server's rooms, from the match request to the
 * recorded result. The server's prepare message becomes G::GameContext through a listener, Load
 * builds a staged battle from that context and the room's channel, and PlayUntil moves network and
 * battle forward together. So a test has to match first, then load, then play. Seen keeps the
 * order in which the room's events arrived.
 */
#include "data/rows/campaign.h"
#include "model/user_extensions.h"
#include "net/net_test.h"
#include "net/offline/local_rules.h"
#include "net/room/battle_room.h"
#include "net/room/room_events.h"
#include "net/room/room_task_processor.h"
#include "support/battle/starter_battles.h"
#include "support/net/server/areas/rooms.h"

namespace velmor {
namespace {

// The tutorial is completed on the server's account before the login. The prepare listener does
// what Match and Load rely on: it fills the game context.
class RoomTest : public OnlineTest {
 protected:
  RoomTest() {
    LocalRules::ProgressTutorial(Player.Account().Uc, UserTutorial::TutorialAll);
    Player.LogIn();
    G::EventSystem().RegisterListener<PrepareGameReceivedEvent>(this, [this](const auto& event) {
      G::GameContext() = MakeGameContext(event.Message);
      Seen.push_back("prepare");
    });
    Note<GameResultRecordedEvent>("recorded");
    Note<GameResultReceivedEvent>("result");
  }
  void TearDown() override {
    // The battle holds a pointer to the room's channel, so it goes before the base class takes the
    // session down.
    Battle.reset();
    OnlineTest::TearDown();
  }

  void Match(GameModeType mode, int modeExtraValue = 0) {
    RoomTaskProcessor::ProcessRequestMatch(mode, modeExtraValue);
    // The token arrives with the prepare message. One left over from an earlier battle would end
    // this wait at once, so a test that matches twice sets it to 0 in between.
    StepUntil([] { return G::GameContext().RoomToken > 0; });
  }
  void Load() {
    Battle.emplace(
        staged::Options{G::GameContext(), Content.Maps.at(G::GameContext().MapObjectName), &G::BattleRoom().Channel()});
  }
  void PlayUntil(const std::function<bool()>& condition) {
    // The condition is checked before each step, so one that already holds costs no time. The
    // limit turns a hang into a failure, but the assertion leaves only this function; the test
    // body goes on.
    for (int step = 0; !condition(); ++step) {
      ASSERT_LT(step, 1000);
      Step(2);
      // The battle has no clock of its own here: it gets the service time after the network has
      // stepped.
      Battle->Now = Clock::ServiceNow();
      Battle->Step();
    }
  }

  StarterBattleContent Content;
  std::optional<StagedBattle> Battle;
};

TEST_F(RoomTest, ARankedBattleRunsThroughTheRoomAndSurvivesACut) {
  Match(GameModeType::Pvp);
  EXPECT_TRUE(G::GameContext().PlayAlone && G::GameContext().IsMaster());
  Load();
  G::BattleRoom().SendGameReady();
  PlayUntil([&] { return Battle->IsBattleStarted(); });

  const BattleChampionCard& card = Battle->Left().BattleChampionCards.front();
  Battle->Commands.SpawnChampion(G::Uid(), card.Champion.TableId, {-18, 0, 5}, 0);
  EXPECT_TRUE(card.Champion.IsDeadOrDespawned()) << "a sender waits for its own command";
  PlayUntil([&] { return !card.Champion.IsDeadOrDespawned(); });
  EXPECT_GT(card.Champion.Id, 8);

  Line().Cut();
  PlayUntil([&] { return Battle->IsGamePaused(); });
  PlayUntil([&] { return !Battle->IsGamePaused(); });

  // Read before the end is triggered, since the result that comes back changes it.
  const int rating = G::Uc().User->TierRating;
  Battle->TriggerFinishGame(TeamSide::PlayerLeft, BattleEndType::SummonerDead);
  PlayUntil([&] { return Seen.back() == "result"; });
  EXPECT_TRUE(Battle->IsBattleFinished());
  // The list is exact, so it also shows that coming back after the cut brought no second prepare.
  EXPECT_THAT(Seen, ElementsAre("prepare", "recorded", "result"));
  EXPECT_GT(G::Uc().User->TierRating, rating);
}

TEST_F(RoomTest, WhatTheRoomSaysDuringLoadingIsNotLost) {
  server::Account& rival = Server.FindOrCreateAccount("rival");
  LocalRules::ProgressTutorial(rival.Uc, UserTutorial::TutorialAll);
  // The room is opened on the server directly, with the rival first. That puts the player on the
  // right side and leaves the rival as master.
  const RcPrepareGame setup =
      Server.State<server::Rooms>().Open(GameModeType::Pvp, 0, {&rival, &Player.Account()}).Setup;
  Step(3);
  EXPECT_TRUE(!G::GameContext().IsMaster() && G::GameContext().MyTeamSide == TeamSide::PlayerRight);

  RcPauseGame pause;
  pause.DisconnectedUserUid = rival.Uid;
  // An end that no clock in the test can reach.
  pause.GameEndTimeTicks = DateTime::kMaxTicks;
  // Drops the battle first, so that the pushes arrive while there is none, and only then loads
  // one. What the new battle knows of them must have been kept by the room.
  const auto isPausedAfter = [&](const std::vector<AnyMessage>& pushes) {
    Battle.reset();
    for (const AnyMessage& push : pushes) Player.Account().Push(push);
    Step(3);
    Load();
    return Battle->IsGamePaused();
  };
  EXPECT_TRUE(isPausedAfter({pause, setup}));
  EXPECT_FALSE(isPausedAfter({pause, RcResumeGame{}}));
  EXPECT_THAT(Seen, ElementsAre("prepare")) << "a repeated notice is no new battle";

  RcUserReleased released;
  released.ReleasedUserUid = rival.Uid;
  // Called for its pushes and its load; whether the battle is paused does not matter here. Team 0
  // is the rival, whose release makes the player master.
  isPausedAfter({released});
  EXPECT_TRUE(Battle->Context.IsMaster() && Battle->Context.TeamDatas[0].SessionReleased);
}

TEST_F(RoomTest, TwoClientsAreMatchedAndTheOneWhoWasCutCatchesUp) {
  LocalRules::ProgressTutorial(Server.FindOrCreateAccount("rival").Uc, UserTutorial::TutorialAll);
  // A bare communicator without a battle: its handlers give just the answers that the room waits
  // for. It moves only when the server polls, through the hook below.
  Communicator rival({"127.0.0.1", Server.Port()});
  Server.Polled.Add(this, [&] { rival.Update(); });
  const auto login = std::make_shared<Call>(PqLogin{AuthType::Guest, "rival"});
  int syncedTick = 0;
  rival.SetHandler<RcPrepareGame>([&](const auto&) { rival.SendToRoom(RqGameReady{}); });
  rival.SetHandler<RbSyncBattle>([&](const RbSyncBattle& sync) {
    syncedTick = sync.GameControlTick;
    rival.SendToRoom(RcBattleSynchronized{});
  });
  rival.Start();
  rival.SendRequest(login);
  rival.SendRequest(std::make_shared<Call>(PqRequestMatch{GameModeType::Pvp}));
  Match(GameModeType::Pvp);
  // Rebinding sends this token, so it has to be in place before the line is unlinked below.
  rival.SessionToken = login->As<PrLogin>()->SessionToken;
  EXPECT_FALSE(G::GameContext().PlayAlone);

  Load();
  G::BattleRoom().SendGameReady();
  // Lets some ticks pass, so that the tick sent on catching up cannot match syncedTick's initial
  // 0.
  PlayUntil([&] { return Battle->Clock.GameControlTick > 10; });
  rival.UnlinkConnection();
  PlayUntil([&] { return Battle->IsGamePaused(); });
  const int pausedTick = Battle->Clock.GameControlTick;
  PlayUntil([&] { return !Battle->IsGamePaused(); });
  EXPECT_EQ(syncedTick, pausedTick);
}

TEST_F(RoomTest, ADevelopersMapIsTakenForEveryBattleButALesson) {
  G::DevContext().MapName = "TutorialMeadow";
  // Without the developer permission the request goes out plain, although a map is set.
  Finish(RoomTaskProcessor::ProcessRequestMatch(GameModeType::Pvp, 0));
  EXPECT_TRUE(Finish(RoomTaskProcessor::ProcessCancelMatch()));
  Player.Account().Uc.User.Set(&UserData::Permission, UserPermission::Developer);

  const Campaign& stage = *Campaign::Table().begin();
  Match(GameModeType::Campaign, stage.Id);
  EXPECT_EQ(G::GameContext().MapObjectName, "TutorialMeadow");
  // Otherwise Match would take the campaign's token for the new one and return at once.
  G::GameContext().RoomToken = 0;
  Match(GameModeType::Pvp);
  EXPECT_EQ(G::GameContext().MapObjectName, "TutorialMeadow");
  // For a developer, too, the campaign request carries only mode and stage; the last Pvp request
  // is the one with further values.
  EXPECT_THAT(Server.ReceivedOf<PqRequestMatch>(),
              ElementsAre(PqRequestMatch{GameModeType::Pvp}, PqRequestMatch{GameModeType::Campaign, stage.Id},
                          PqRequestMatch{GameModeType::Pvp, 0, false, true, 250}));
}

TEST_F(RoomTest, OnlyACampaignStageNamesTheOpponent) {
  const Campaign& stage = *Campaign::Table().begin();
  for (const GameModeType mode : {GameModeType::Campaign, GameModeType::PersonalMatch, GameModeType::Pvp}) {
    SCOPED_TRACE(EnumName(mode));
    RcPrepareGame prepared;
    prepared.GameMode = mode;
    // Set in all three modes, to show that a number which fits a stage does not rename the
    // opponent unless the mode is Campaign.
    prepared.ModeExtraValue = stage.Id;
    prepared.TeamDatas = {{.Id = G::Uid(), .Nickname = "Me"}, {.Id = G::Uid() + 1, .Nickname = "Ann"}};
    const GameContext battle = MakeGameContext(prepared);
    EXPECT_EQ(battle.TeamDatas.at(0).Nickname, "Me");
    EXPECT_EQ(battle.TeamDatas.at(1).Nickname, mode == GameModeType::Campaign ? stage.Name : "Ann");
  }
}

}  // namespace
}  // namespace velmor
