#include <gmock/gmock.h>

#include "core/records/reflection.h"
#include "data/rows/spell_card.h"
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
  Options.Context.RandomSeed = 89;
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
