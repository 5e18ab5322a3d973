#include "core/locale/nls.h"
#include "core/time/clock.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/templates/theme.h"
#include "net/session/session.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/matching.h"
#include "protocol/messages/user.h"
#include "protocol/room/room_messages.h"
#include "social_test.h"
#include "support/launcher/battle_steps.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/widgets/buttons/custom_button.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GuildBattleTest : public SocialTest {
 protected:
  void SetUp() override { JoinAnnsGuild(); }

  void AnnCalls(const std::string& message) {
    Act(*Ann, PqRequestGuildFriendlyBattle{
                  .GameMode = GameModeType::GuildFriendlyBattle, .GuildId = Guild->Id(), .Message = message});
  }

  void CallOwn() {
    WaitAndTap("FriendlyBattleButton");
    WaitFor("FriendlyBattleDialog/InputField");
    WaitAndTap("FriendlyBattleDialog/OkButton");
    WaitFor("GuildFriendlyBattleRequestBox/CancelButton");
  }
};

TEST_F(GuildBattleTest, AMembersCallShowsToTheOthersUntilItIsWithdrawn) {
  AnnCalls("Who dares?");
  WaitFor("GuildFriendlyBattleRequestBox/BattleButton");
  EXPECT_EQ(TextOf("GuildFriendlyBattleRequestBox/Title"), Nls::Format("{0}님의 친선전 요청", "Ann"));
  EXPECT_EQ(TextOf("GuildFriendlyBattleRequestBox/Message"), "Who dares?");
  EXPECT_FALSE(Sees("GuildFriendlyBattleRequestBox/CancelButton"));
  Screenshot("guild_friendly_call");

  // A new name shows at once.
  Account().Push(PcUserNameChange{.Uid = Ann->Uid, .Name = "Annie"});
  StepUntil(
      [&] { return TextOf("GuildFriendlyBattleRequestBox/Title") == Nls::Format("{0}님의 친선전 요청", "Annie"); });

  Act(*Ann, PqCancelGuildFriendlyBattle{});
  WaitUntilGone("GuildFriendlyBattleRequestBox");
}

TEST_F(GuildBattleTest, ACallerWhomTheServerCannotNameIsUnknown) {
  constexpr int kStranger = 424242;
  Guild->Gc.FriendlyBattleRequests.Set(
      kStranger, {.GuildId = Guild->Id(), .RequestUid = kStranger, .RequestTime = Clock::ServiceNow()});
  Guilds().PushChanges(*Guild);
  WaitFor("GuildFriendlyBattleRequestBox/BattleButton");
  EXPECT_EQ(TextOf("GuildFriendlyBattleRequestBox/Title"), Nls::Format("{0}님의 친선전 요청", Nls::Str("알수없음")));
}

// The button wears the grey plate and a grey text while the own call stands, and takes the gold one back after it.
TEST_F(GuildBattleTest, TheOwnCallCanBeWithdrawnButNotMadeTwice) {
  const auto skin = [&] {
    const Image& plate = Get("FriendlyBattleButton").Require<Image>();
    return std::pair(plate.Sprite ? plate.Sprite->Name() : "", Get("FriendlyBattleButton/Text").Require<Label>().Color);
  };
  const auto gold = std::pair<std::string, Color>("UiCommon/Button_02", G::Theme().GetColor("plateReady"));
  const auto grey = std::pair<std::string, Color>("UiCommon/Button_02_Disable", G::Theme().GetColor("plateDisabled"));
  StepUntil([&] { return skin() == gold; });
  CallOwn();
  const auto sent = Server.ReceivedOf<PqRequestGuildFriendlyBattle>();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0].Message, Nls::Str("저랑 친선전 하실분?"));
  EXPECT_FALSE(Sees("GuildFriendlyBattleRequestBox/BattleButton"));
  StepUntil([&] { return skin() == grey; });
  WaitUntilGone("FriendlyBattleDialog");
  Screenshot("guild_own_friendly_call");

  WaitAndTap("FriendlyBattleButton");
  WaitFor(ByText(Nls::Str(ResultCode::GuildFriendlyBattleAlreadyRequested)));
  EXPECT_FALSE(Sees("FriendlyBattleDialog"));

  WaitAndTap("GuildFriendlyBattleRequestBox/CancelButton");
  WaitUntilGone("GuildFriendlyBattleRequestBox");
  EXPECT_FALSE(Guild->Gc.FriendlyBattleRequests.ContainsKey(Account().Uid));
  StepUntil([&] { return skin() == gold; });
}

TEST_F(GuildBattleTest, ACallThatHasGoneIsNotTakenUp) {
  AnnCalls("");
  WaitFor("GuildFriendlyBattleRequestBox/BattleButton");
  G::Gc().FriendlyBattleRequests.Remove(Ann->Uid);
  WaitAndTap("GuildFriendlyBattleRequestBox/BattleButton");
  WaitFor(ByText(Nls::Str("만료된 친선전입니다.")));
  EXPECT_THAT(Server.ReceivedOf<PcAcceptGuildFriendlyBattle>(), IsEmpty());
}

TEST_F(GuildBattleTest, AnAcceptanceThatLeadsNowhereIsCalledOffAfterThreeSeconds) {
  AnnCalls("");
  WaitAndTap("GuildFriendlyBattleRequestBox/BattleButton");
  StepUntil([&] { return !Server.ReceivedOf<PcAcceptGuildFriendlyBattle>().empty(); });
  Wait(2);
  EXPECT_FALSE(Sees(ByText(Nls::Format("[{0}]님이 전투가 불가능하여 요청이 취소되었습니다.", "Ann"))));
  WaitFor(ByText(Nls::Format("[{0}]님이 전투가 불가능하여 요청이 취소되었습니다.", "Ann")), 2);
}

TEST_F(GuildBattleTest, ATakenUpCallBringsBothIntoTheBattleWithoutACancellation) {
  AnnCalls("Who dares?");
  WaitAndTap("GuildFriendlyBattleRequestBox/BattleButton");
  StepUntil([&] { return !Server.ReceivedOf<PcAcceptGuildFriendlyBattle>().empty(); });
  const int64_t token = Guild->Gc.FriendlyBattleRequests[Ann->Uid].RoomToken;
  // Ann's client, told of it, asks the server to bring both in; ours comes for the room and waits there for her.
  Act(*Ann, PcBringToGuildFriendlyBattle{.AcceptorUid = Account().Uid});
  StepUntil([&] { return !Server.ReceivedOf<PqJoinRoomByToken>().empty(); });
  Wait(3.5f);
  EXPECT_FALSE(Sees(ByText(Nls::Format("[{0}]님이 전투가 불가능하여 요청이 취소되었습니다.", "Ann"))));
  EXPECT_EQ(Server.ReceivedOf<PqJoinRoomByToken>().back().RoomToken, token);
  // Ann is the room's master, whom the test does not play, so the battle is only seen to start.
  Act(*Ann, PqJoinRoomByToken{.RoomToken = token});
  StepUntil([] { return BattleSteps::Scene() != nullptr; });
  Server.RoomMessage(*Ann, AnyMessage(std::make_shared<RqGameReady>()));
  BattleSteps::WaitForStart(*this);
  EXPECT_EQ(G::GameContext().GameMode, GameModeType::GuildFriendlyBattle);
  EXPECT_EQ(G::GameContext().MasterUserUid, Ann->Uid);
}

TEST_F(GuildBattleTest, AnAcceptedCallBecomesABattleWhoseResultReachesTheChat) {
  Guilds().Say(*Guild, {.Type = ChatMessageType::GuildNormal, .Uid = Ann->Uid, .Name = "Ann", .Message = "Good luck!"});
  CallOwn();
  Act(*Ann, PcAcceptGuildFriendlyBattle{.RequestUid = Account().Uid});
  // Our client asks to be brought in, and then comes for the room.
  StepUntil([&] { return !Server.ReceivedOf<PqJoinRoomByToken>().empty(); });
  PlayAgainst(*Ann, Server.ReceivedOf<PqJoinRoomByToken>().back().RoomToken, GameModeType::GuildFriendlyBattle);

  // Back on the guild's home, which heard who won.
  const std::string me = G::Uc().User->Name.value();
  WaitFor(ByText(Nls::Format("[{0}]님이 [{1}]님에게 승리하셨습니다.", me, "Ann")));
  // What was said before the battle is there as well, though the page came up with the scene.
  WaitFor(ByText("Good luck!").In("OtherChatBalloon"));
  Screenshot("guild_after_battle");
}

// The player need not sit out the countdown of an opponent who has gone: closing its dialog gives up the wait, and the
// battle is won at once.
TEST_F(GuildBattleTest, TheBackKeyOnAnOpponentsDropWinsAtOnce) {
  CallOwn();
  Act(*Ann, PcAcceptGuildFriendlyBattle{.RequestUid = Account().Uid});
  StepUntil([&] { return !Server.ReceivedOf<PqJoinRoomByToken>().empty(); });
  EnterBattleAgainst(*Ann, Server.ReceivedOf<PqJoinRoomByToken>().back().RoomToken, GameModeType::GuildFriendlyBattle);
  // Her game is killed: the room tells ours to wait for her.
  Server.Disconnected(*Ann);
  WaitFor("DisconnectionDialog/Info");
  Back();
  // Its fade takes a second or so.
  WaitUntilGone("DisconnectionDialog", 2);
  StepUntil([] { return BattleSteps::Battle().IsBattleEnding(); }, 1, "the battle to end");
  const GameContext& battle = BattleSteps::Battle().Context;
  EXPECT_EQ(battle.BattleEndType, BattleEndType::DisconnectTimeout);
  EXPECT_EQ(battle.WinnerSide, battle.MyTeamSide);
  BattleSteps::WaitForResult(*this);
  EXPECT_TRUE(Sees("Victory"));
}

// Friendly battles leave no record, so what a member shares is a ranked one.
TEST_F(GuildBattleTest, ARankedBattlesReplayIsSharedIntoTheChat) {
  WaitAndTap("GoBackButton");
  BattleSteps::FightRankedByAutoPlay(*this);

  const UiDialogHandle log = Open("BattleLogDialog");
  Wait(1);
  WaitAndTap("BattleLogSlot/ShareButton");
  StepUntil([&] { return !Server.ReceivedOf<PqSendChatMessage>().empty(); });
  EXPECT_EQ(Server.ReceivedOf<PqSendChatMessage>().back().Type, ChatMessageType::GuildSharedReplay);
  G::UiManager().HideModal("BattleLogDialog");
  WaitAndTap("SocialButton");
  WaitFor("SharedReplayBalloon");
  EXPECT_TRUE(std::ranges::any_of(Ann->MissedPushes, [](const AnyMessage& push) {
    const auto* chat = push.As<PcChatMessageReceived>();
    return chat && chat->MessageInfo->Type == ChatMessageType::GuildSharedReplay;
  }));
  Wait(1);
  Screenshot("guild_shared_replay");
  WaitAndTap("SharedReplayBalloon/WatchButton");
  WaitFor("GameLoadingDialog");
  // One replay is on its way, and the button takes no second tap.
  EXPECT_FALSE(Get("SharedReplayBalloon/WatchButton").Require<CustomButton>().Interactable);
  StepUntil([] { return BattleSteps::Scene() != nullptr && G::GameContext().IsReplay; });
}

}  // namespace
}  // namespace velmor
