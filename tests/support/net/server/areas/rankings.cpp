// The rankings: every player by tier rating and every guild by guild rating, best first. Equal ratings keep the order
// in which they came. The first look makes a few players who are never online, and guilds that they lead, so that
// neither list is empty.
#include "core/time/clock.h"
#include "model/rules/progress.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"
#include "support/net/server/areas/areas.h"
#include "support/net/server/areas/guilds.h"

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

struct RankedGuild {
  const char* Name;
  int Rating;
  int IconIndex;
  // Among the players above.
  int Leader;
};

// Again two share the first place.
constexpr std::array<RankedGuild, 3> kRankedGuilds{
    {{"Northwind", 2400, 2, 0}, {"Hanbit", 2400, 5, 1}, {"Emerald Isle", 1500, 7, 2}}};

struct RankingState {
  bool IsSeeded = false;
};

void Seed(TestServer& server) {
  if (std::exchange(server.State<RankingState>().IsSeeded, true)) return;
  std::vector<Account*> players;
  for (const RankedPlayer& player : kRankedPlayers) {
    Account& account = *players.emplace_back(&server.FindOrCreateAccount(std::string("ranked:") + player.Name));
    server.WithTables([&] {
      account.Uc.User.Set(&UserData::Name, std::string(player.Name));
      account.Uc.User.Set(&UserData::LocaleCode, player.Country);
      UserExtensions::DevAddRating(account.Uc, player.Rating - account.Uc.User->TierRating);
    });
  }
  Guilds& guilds = server.State<Guilds>();
  for (const RankedGuild& seed : kRankedGuilds) {
    Account& leader = *players.at(seed.Leader);
    ServerGuild& guild = guilds.Add({.LeaderUid = leader.Uid,
                                     .Name = seed.Name,
                                     .IconIndex = seed.IconIndex,
                                     .Rating = seed.Rating,
                                     .Locale = static_cast<int16_t>(leader.Uc.User->LocaleCode),
                                     .RegisterTime = Clock::ServiceNow()});
    guilds.Admit(guild, leader, GuildMemberGrade::Leader);
  }
}

PrGetRankUsers RankUsers(TestServer& server) {
  Seed(server);
  PrGetRankUsers reply;
  for (const Account& account : server.Accounts()) reply.RankUids.push_back(account.Uid);
  std::ranges::stable_sort(reply.RankUids, std::greater(),
                           [&](int uid) { return server.FindAccount(uid)->Uc.User->TierRating; });
  return reply;
}

PrGetRankGuilds RankGuilds(TestServer& server) {
  Seed(server);
  PrGetRankGuilds reply;
  for (const auto& [id, guild] : server.State<Guilds>().All()) reply.RankGuildIds.push_back(id);
  std::ranges::stable_sort(reply.RankGuildIds, std::greater(),
                           [&](int id) { return server.State<Guilds>().Find(id)->Gc.Guild->Rating; });
  return reply;
}

}  // namespace

void AddRankingArea(TestServer& server) {
  server.State<Guilds>().Attach(server);
  server.On<PqGetRankUsers>([&](auto&...) { return RankUsers(server); });
  server.On<PqGetRankGuilds>([&](auto&...) { return RankGuilds(server); });
}

}  // namespace velmor::server
