// The rankings: every player by tier rating, best first. Equal ratings keep the order in which the players came. The
// first look makes a few players who are never online, so that the list holds more than whoever asks.
#include "model/rules/progress.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

struct RankedPlayer {
  const char* Name;
  int Rating;
  LocaleCode Country;
};

// Two share the first place.
constexpr std::array<RankedPlayer, 5> kRankedPlayers{{{"Astrid", 1800, LocaleCode::SE},
                                                      {"Baek Ha-eun", 1800, LocaleCode::KR},
                                                      {"Cormac", 1450, LocaleCode::IE},
                                                      {"Dalia", 1100, LocaleCode::MX},
                                                      {"Elif", 700, LocaleCode::TR}}};

struct RankingState {
  bool IsSeeded = false;
};

void SeedRankedPlayers(TestServer& server) {
  if (std::exchange(server.State<RankingState>().IsSeeded, true)) return;
  for (const RankedPlayer& player : kRankedPlayers) {
    Account& account = server.FindOrCreateAccount(std::string("ranked:") + player.Name);
    server.WithTables([&] {
      account.Uc.User.Set(&UserData::Name, std::string(player.Name));
      account.Uc.User.Set(&UserData::LocaleCode, player.Country);
      UserExtensions::DevAddRating(account.Uc, player.Rating - account.Uc.User->TierRating);
    });
  }
}

PrGetRankUsers RankUsers(TestServer& server) {
  SeedRankedPlayers(server);
  PrGetRankUsers reply;
  for (const Account& account : server.Accounts()) reply.RankUids.push_back(account.Uid);
  std::ranges::stable_sort(reply.RankUids, std::greater(),
                           [&](int uid) { return server.FindAccount(uid)->Uc.User->TierRating; });
  return reply;
}

}  // namespace

void AddRankingArea(TestServer& server) {
  server.On<PqGetRankUsers>([&](auto&...) { return RankUsers(server); });
}

}  // namespace velmor::server
