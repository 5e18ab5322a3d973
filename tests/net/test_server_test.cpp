#include "core/io/file.h"
#include "net_test.h"
#include "protocol/messages/account.h"
#include "support/core/temp_folder.h"
#include "support/net/server/areas/guilds.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class TestServerTest : public NetTest {};

// A server started again with its ledger goes on from where it stopped; without one it starts from the beginning, and
// a ledger that it cannot read stops it rather than let it hand out a uid twice. Guild ids go on too, since a game
// still running keeps the guilds that it has seen by their ids, as it keeps the players by their uids.
TEST_F(TestServerTest, ALedgerKeepsUidsAndSignUpNumbersFromBeingHandedOutTwice) {
  const TempFolder folder;
  const std::filesystem::path ledger = folder / "ledger.json";
  std::vector<int> uids, signUps, guildIds;
  for (int run = 0; run < 2; ++run) {
    server::TestServer server(server::Tables::Own, 0, ledger);
    uids.push_back(server.FindOrCreateAccount("ann").Uid);
    uids.push_back(server.FindOrCreateAccount("bo").Uid);
    EXPECT_EQ(server.FindOrCreateAccount("ann").Uid, uids.end()[-2]);
    signUps.push_back(server.NextSignUpNumber());
    guildIds.push_back(server.State<server::Guilds>().Add({.Name = "Silver Grove"}).Id());
  }
  EXPECT_THAT(uids, ElementsAre(1001, 1002, 1003, 1004));
  EXPECT_THAT(signUps, ElementsAre(1, 2));
  EXPECT_THAT(guildIds, ElementsAre(1, 2));

  // As it was written before it kept guild ids.
  WriteFileAtomically(ledger, R"({"lastUid": 1004, "lastSignUp": 2})");
  EXPECT_EQ(server::TestServer(server::Tables::Own, 0, ledger).FindOrCreateAccount("cy").Uid, 1005);

  server::TestServer forgetful;
  EXPECT_EQ(forgetful.FindOrCreateAccount("ann").Uid, 1001);

  // Each says which file it is, for whoever runs the server to look into.
  for (const char* damaged : {"{}", "", R"({"lastUid": 1004)", "[1004, 2]", R"({"lastUid": "many", "lastSignUp": 2})",
                              R"({"lastUid": 2147483647, "lastSignUp": 2})", R"({"lastUid": 1004, "lastSignUp": -1})",
                              R"({"lastUid": 1004, "lastSignUp": 2, "lastGuildId": -1})"}) {
    SCOPED_TRACE(damaged);
    WriteFileAtomically(ledger, damaged);
    try {
      server::TestServer refused(server::Tables::Own, 0, ledger);
      ADD_FAILURE() << "started";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(ledger.string()));
    }
  }
}

// A game still running when the server starts again comes back with the session of the run before. That session must
// be nobody's in the new run, or the game would be bound to whoever signed in there first and play as them.
TEST_F(TestServerTest, NoSessionOfAnEarlierRunIsHandedOutAgain) {
  const TempFolder folder;
  const std::filesystem::path ledger = folder / "ledger.json";
  const auto logIn = [this](server::TestServer& server, const std::string& authToken) {
    Communicator game({"127.0.0.1", server.Port()});
    const auto login = std::make_shared<Call>(PqLogin{AuthType::Guest, authToken});
    game.Start();
    game.SendRequest(login);
    StepUntil([&] {
      server.Poll();
      game.Update();
      return login->IsDone();
    });
    return login->As<PrLogin>()->SessionToken;
  };
  int64_t earlier = 0;
  {
    server::TestServer server(server::Tables::Own, 0, ledger);
    earlier = logIn(server, "ann");
  }
  server::TestServer server(server::Tables::Own, 0, ledger);
  EXPECT_NE(logIn(server, "bo"), earlier);
  EXPECT_NE(logIn(server, "cy"), earlier);
}

}  // namespace
}  // namespace velmor
