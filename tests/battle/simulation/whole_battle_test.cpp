#include <gmock/gmock.h>

#include "core/records/reflection.h"
#include "data/game_data.h"
#include "data/loading/table_types.h"
#include "data/rows/spell_card.h"
#include "data/rules/game_rule_matching.h"
#include "support/battle/staged_room.h"

namespace velmor {
namespace {

using namespace staged;

constexpr float kLongestBattle = 190;

class WholeBattleTest : public BattleTest {
 protected:
  WholeBattleTest() {
    Content.Data.Row<SpellCard>(kRecruit).AiValue = 50;
    // One that is fought out for long enough to see many deaths.
    Options.Context.RandomSeed = 8;
    Options.Context.PlayAlone = true;
    for (PlayerTeamData& team : Options.Context.TeamDatas) team.SessionReleased = true;
  }
};

struct Recorder : GameControlListener {
  std::vector<RoomMessagePtr> Messages;
  // Who died, and at which tick.
  std::vector<std::pair<int, int>> Deaths;

  void AddReplayMessage(const RoomMessagePtr& message) override { Messages.push_back(message); }
  void OnUnitDead(int, UnitObject& dead, UnitObject*, int, bool) override {
    Deaths.emplace_back(dead.Id, dead.Battle().Clock.GameControlTick);
  }
};

TEST_F(WholeBattleTest, OneSeedIsOneBattleEvenBesideAnother) {
  StagedBattle first(Options);
  StagedBattle second(Options);
  Options.LocalSeed = 1;
  StagedBattle other(Options);
  Recorder recorder;
  first.AddListener(recorder);
  for (StagedBattle* battle : {&first, &second, &other}) battle->Start();

  for (int step = 0; !first.IsBattleFinished(); ++step) {
    ASSERT_LT(step, kLongestBattle * 30);
    for (StagedBattle* battle : {&first, &other, &second}) battle->Run(1);
    ASSERT_EQ(first.StateHash(), second.StateHash()) << "at step " << step;
  }
  EXPECT_NE(first.StateHash(), other.StateHash());
  EXPECT_GT(recorder.Deaths.size(), 10u);
}

// A login loads every table again, here one with no rows at all. A battle that was under way plays on to the same
// end as one that saw no reload, and its tables go with it.
TEST_F(WholeBattleTest, ABattleUnderWayPlaysToItsEndOnTheTablesThatItBeganWith) {
  const auto playToTheEnd = [](StagedBattle& battle, const Recorder& recorder) {
    EXPECT_TRUE(battle.RunUntil([&] { return battle.IsBattleFinished(); }, kLongestBattle));
    return std::tuple(battle.StateHash(), recorder.Deaths, battle.Context.WinnerSide);
  };
  Recorder unreloaded;
  std::optional<StagedBattle> reference(Options);
  reference->AddListener(unreloaded);
  reference->Start();
  const auto expected = playToTheEnd(*reference, unreloaded);
  reference.reset();

  GameData& data = G::GameData();
  Recorder reloaded;
  std::optional<StagedBattle> battle(Options);
  battle->AddListener(reloaded);
  battle->Start();
  battle->RunSeconds(20);
  ASSERT_FALSE(battle->IsBattleEnding());
  for (const TableType& type : AllTableTypes()) data.Publish(type.DataName(), type.Create());
  data.Publish(std::make_shared<GameRule>());
  data.Publish(std::make_shared<GameRuleMatching>());
  data.ReleaseReplaced();

  EXPECT_EQ(playToTheEnd(*battle, reloaded), expected);
  EXPECT_EQ(data.CountReplacedAlive(), 34);
  battle.reset();
  EXPECT_EQ(data.CountReplacedAlive(), 0);
}

// One online battle, played out to the end on both clients, with what each of them recorded.
struct PlayedRoom {
  explicit PlayedRoom(const Options& options) : Room(options) {
    Room.Guest.Dealer.reset();
    Room.Master.AddListener(Master);
    Room.Guest.AddListener(Guest);
  }
  bool PlayToTheEnd() {
    return Room.RunUntil([&] { return Room.Master.IsBattleFinished() && Room.Guest.IsBattleFinished(); },
                         kLongestBattle);
  }

  StagedRoom Room;
  Recorder Master;
  Recorder Guest;
};

TEST_F(WholeBattleTest, TwoClientsAgreeOnDealsDeathsAndTheResult) {
  PlayedRoom played(Options);
  StagedRoom& room = played.Room;
  for (size_t i = 0; i < room.Master.Right().Deck.BaseBattleSpellCards.size(); ++i) {
    EXPECT_EQ(&room.Master.Right().Deck.BaseBattleSpellCards[i]->SpellCard,
              &room.Guest.Right().Deck.BaseBattleSpellCards[i]->SpellCard);
  }

  ASSERT_TRUE(played.PlayToTheEnd());
  EXPECT_GT(played.Master.Deaths.size(), 10u);
  EXPECT_EQ(played.Master.Deaths, played.Guest.Deaths);
  EXPECT_EQ(room.Master.Context.WinnerSide, room.Guest.Context.WinnerSide);
  EXPECT_EQ(room.Master.Left().Summoner->Hp, room.Guest.Left().Summoner->Hp);
  EXPECT_EQ(room.Master.Right().Summoner->Hp, room.Guest.Right().Summoner->Hp);
}

// Plays what one client of the room recorded, as that client's player would watch it.
struct Replay {
  Replay(StagedRoom& room, Options options, const StagedBattle& client, const Recorder& recording) : Online(room) {
    options.Channel = &Online;
    options.Context.IsReplay = true;
    options.Context.LocalUid = client.Context.LocalUid;
    options.Context.MyTeamSide = client.Context.MyTeamSide;
    Battle.emplace(options);
    Battle->Start();
    Battle->AddListener(Replayed);
    Battle->Dealer.reset();
    room.Sent.clear();
    for (const RoomMessagePtr& message : recording.Messages) Battle->Messages.AddMessage(CloneRecord(*message));
  }

  StagedRoom::Seat Online;
  Recorder Replayed;
  std::optional<StagedBattle> Battle;
};

TEST_F(WholeBattleTest, TheRecordedMessagesPlayTheBattleAgain) {
  StagedRoom room(Options);
  room.Guest.Dealer.reset();
  Recorder live;
  room.Master.AddListener(live);
  ASSERT_TRUE(room.RunUntil([&] { return room.Master.IsBattleFinished(); }, kLongestBattle));

  Replay replay(room, Options, room.Master, live);
  ASSERT_TRUE(replay.Battle->RunUntil([&] { return replay.Battle->IsBattleFinished(); }, kLongestBattle));
  EXPECT_EQ(replay.Replayed.Deaths, live.Deaths);
  EXPECT_EQ(replay.Battle->Context.WinnerSide, room.Master.Context.WinnerSide);
  EXPECT_THAT(room.Sent, testing::IsEmpty());
  EXPECT_THAT(replay.Replayed.Messages, testing::IsEmpty());
}

// The master stops carrying out commands once it has decided the end, and the other client goes on until the finish
// arrives. In this battle a unit dies on the other client in the same tick as the summoner, after it.
TEST_F(WholeBattleTest, EachClientsRecordingPlaysWhatThatClientSaw) {
  Options.Context.RandomSeed = 73;
  PlayedRoom played(Options);
  ASSERT_TRUE(played.PlayToTheEnd());
  ASSERT_EQ(played.Guest.Deaths.size(), played.Master.Deaths.size() + 1);

  StagedRoom& room = played.Room;
  for (const auto& [client, live] : {std::pair{&room.Master, &played.Master}, std::pair{&room.Guest, &played.Guest}}) {
    Replay replay(room, Options, *client, *live);
    ASSERT_TRUE(replay.Battle->RunUntil([&] { return replay.Battle->IsBattleFinished(); }, kLongestBattle));
    EXPECT_EQ(replay.Replayed.Deaths, live->Deaths) << EnumName(client->Context.MyTeamSide);
    EXPECT_EQ(replay.Battle->Context.WinnerSide, client->Context.WinnerSide);
  }
}

}  // namespace
}  // namespace velmor
