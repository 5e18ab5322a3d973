#include <gmock/gmock.h>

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

TEST_F(WholeBattleTest, TwoClientsAgreeOnDealsDeathsAndTheResult) {
  StagedRoom room(Options);
  room.Guest.Dealer.reset();
  Recorder master;
  Recorder guest;
  room.Master.AddListener(master);
  room.Guest.AddListener(guest);
  for (size_t i = 0; i < room.Master.Right().Deck.BaseBattleSpellCards.size(); ++i) {
    EXPECT_EQ(&room.Master.Right().Deck.BaseBattleSpellCards[i]->SpellCard,
              &room.Guest.Right().Deck.BaseBattleSpellCards[i]->SpellCard);
  }

  ASSERT_TRUE(
      room.RunUntil([&] { return room.Master.IsBattleFinished() && room.Guest.IsBattleFinished(); }, kLongestBattle));
  EXPECT_GT(master.Deaths.size(), 10u);
  EXPECT_EQ(master.Deaths, guest.Deaths);
  EXPECT_EQ(room.Master.Context.WinnerSide, room.Guest.Context.WinnerSide);
  EXPECT_EQ(room.Master.Left().Summoner->Hp, room.Guest.Left().Summoner->Hp);
  EXPECT_EQ(room.Master.Right().Summoner->Hp, room.Guest.Right().Summoner->Hp);
}

TEST_F(WholeBattleTest, TheRecordedMessagesPlayTheBattleAgain) {
  StagedRoom room(Options);
  room.Guest.Dealer.reset();
  Recorder live;
  room.Master.AddListener(live);
  ASSERT_TRUE(room.RunUntil([&] { return room.Master.IsBattleFinished(); }, kLongestBattle));

  StagedRoom::Seat online(room);
  Options.Channel = &online;
  Options.Context.IsReplay = true;
  Recorder replayed;
  StagedBattle replay(Options);
  replay.Start();
  replay.AddListener(replayed);
  replay.Dealer.reset();
  room.Sent.clear();
  for (const RoomMessagePtr& message : live.Messages) replay.Messages.AddMessage(message);

  ASSERT_TRUE(replay.RunUntil([&] { return replay.IsBattleFinished(); }, kLongestBattle));
  EXPECT_EQ(replayed.Deaths, live.Deaths);
  EXPECT_EQ(replay.Context.WinnerSide, room.Master.Context.WinnerSide);
  EXPECT_THAT(room.Sent, testing::IsEmpty());
  EXPECT_THAT(replayed.Messages, testing::IsEmpty());
}

}  // namespace
}  // namespace velmor
