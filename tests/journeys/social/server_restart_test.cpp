#include <set>

#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_loader.h"
#include "net/session/session.h"
#include "protocol/messages/chat.h"
#include "social_test.h"
#include "ui/scenes/screen_transition_manager.h"

namespace velmor {
namespace {

class ServerRestartTest : public SocialTest {};

// The test server is started again under two running games, ours and Ann's, which comes back first. Ours finds it on
// the same port within seconds, and the uids that it then hands out are new ones, so that no name that our game knew
// shows under somebody else's uid.
TEST_F(ServerRestartTest, AGameFindsTheServerAgainAndMistakesNobodyForSomebodyElse) {
  JoinAnnsGuild();
  Guilds().Say(*Guild, {.Type = ChatMessageType::GuildNormal, .Uid = Ann->Uid, .Name = "Ann", .Message = "See you"});
  WaitFor(ByText("See you").In("OtherChatBalloon"));
  const std::set<int> known = {G::Uid(), Ann->Uid};

  RestartServer();
  Ann = &Peer("Ann");
  EXPECT_FALSE(known.contains(Ann->Uid));
  // Back on the title, which signs in anew, and home.
  StepUntil([] { return G::Scenes().CurrentScene() == SceneName::Login; }, 5, "the title");
  WaitForScene(SceneName::Main, 5);
  EXPECT_FALSE(known.contains(G::Uid()));

  Guild = &FoundGuild(*Ann, "Silver Grove");
  Guilds().Admit(*Guild, Account(), GuildMemberGrade::Member);
  WaitAndTap("SocialButton");
  WaitFor("GuildInfo/GuildName");
  Guilds().Say(*Guild, {.Type = ChatMessageType::GuildNormal, .Uid = Ann->Uid, .Name = "Ann", .Message = "Hi again"});
  WaitFor(ByText("Hi again").In("OtherChatBalloon"));
  EXPECT_EQ(Selector("OtherChatBalloon").Matches().back()->Find<Label>("SenderText")->Text, "Ann");
}

}  // namespace
}  // namespace velmor
