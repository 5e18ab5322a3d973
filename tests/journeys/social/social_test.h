// The Social page against the test server, with other players whom the test plays on the server's side: what they do
// reaches the client as the server's pushes, as if they had their own.
#pragma once

#include "core/events/event_system.h"
#include "model/player_state.h"
#include "net/session/session.h"
#include "protocol/messages/matching.h"
#include "protocol/room/room_messages.h"
#include "support/launcher/battle_steps.h"
#include "support/launcher/online_game_test.h"
#include "support/net/server/areas/guilds.h"
#include "ui/navigation/page_navigator.h"
#include "ui/widgets/bars/user_levels.h"

namespace velmor {

class SocialTest : public OnlineGameTest {
 protected:
  server::Guilds& Guilds() { return Server.State<server::Guilds>(); }

  // A player who is signed in somewhere, with that name.
  server::Account& Peer(const std::string& name) {
    server::Account& peer = Server.FindOrCreateAccount("peer " + name);
    peer.Uc.User.Set(&UserData::Name, name);
    peer.Uc.Tracker()->Clear();
    peer.SessionToken = 1'000'000 + peer.Uid;
    return peer;
  }

  // Handles that request as the peer's.
  Reply Act(server::Account& peer, const AnyMessage& request) {
    Reply reply = Server.Serve(peer, request);
    Wait(0.2f);
    return reply;
  }

  server::ServerGuild& FoundGuild(server::Account& leader, const std::string& name) {
    server::ServerGuild& guild = Guilds().Add({.Name = name, .IconIndex = 3, .Rating = 1200});
    Guilds().Admit(guild, leader, GuildMemberGrade::Leader);
    return guild;
  }

  void StartSocial() {
    // Everybody starts at the beginning of the fifth level, the other players as well.
    StartOnline({.Edit = [](TrackableUserContext& uc) {
      uc.User.Set(&UserData::Level, 5);
      uc.User.Set(&UserData::Exp, RequiredExpOfLevel(5));
    }});
    WaitAndTap("SocialButton");
    StepUntil([] { return G::ActivePageNavigator()->CurrentPageName() == "Social"; });
    Wait(1);
  }

  // The player is a member of Ann's guild, on its home.
  void JoinAnnsGuild(GuildMemberGrade grade = GuildMemberGrade::Member) {
    StartSocial();
    Ann = &Peer("Ann");
    Guild = &FoundGuild(*Ann, "Silver Grove");
    Guilds().Admit(*Guild, Account(), grade);
    WaitFor("GuildInfo/GuildName");
    Wait(1);
  }

  // The peer comes for the room, and the battle against the peer's idle side starts.
  void EnterBattleAgainst(server::Account& peer, int64_t roomToken, GameModeType mode) {
    Act(peer, PqJoinRoomByToken{.RoomToken = roomToken});
    StepUntil([] { return BattleSteps::Scene() != nullptr; });
    Server.RoomMessage(peer, AnyMessage(std::make_shared<RqGameReady>()));
    BattleSteps::WaitForStart(*this);
    EXPECT_EQ(G::GameContext().GameMode, mode);
  }

  // The same, and the player wins it, back on the page.
  void PlayAgainst(server::Account& peer, int64_t roomToken, GameModeType mode) {
    EnterBattleAgainst(peer, roomToken, mode);
    BattleSteps::StartAutoPlay();
    BattleSteps::WaitForResult(*this, BattleSteps::kWholeBattle);
    BattleSteps::GoHome(*this);
    StepUntil([] { return Page() == "Social"; });
  }

  static std::string Page() { return G::ActivePageNavigator()->CurrentPageName(); }

  server::Account* Ann = nullptr;
  server::ServerGuild* Guild = nullptr;
};

}  // namespace velmor
