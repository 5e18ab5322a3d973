/*
 * Answers the requests about a player's own profile and about other players' digests and main
 * teams. Handlers that change something edit the Uc of the account that asked, in part through the
 * rules in LocalRules and UserExtensions, after checks where the request needs them. Those that
 * only read look the other player up by uid on the server and leave out whoever it does not find.
 * A new account gets its first achievements here, which the claim handler later expects to find
 * completed.
 */
#include "core/text/name_checker.h"
#include "data/rows/achievement.h"
#include "data/rules/game_rule.h"
#include "model/user_extensions.h"
#include "net/caches/own_digests.h"
#include "net/offline/local_rules.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/posts.h"
#include "protocol/messages/user.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using enum ResourceAnalyticsType;

// A new account on the server starts with each achievement that its row opens from the start.
void OpenFirstAchievements(Account& account) {
  for (const Achievement& row : Achievement::Table()) {
    if (row.InitState == AchievementStateType::Open)
      UserExtensions::OpenAchievementForNewAchievement(account.Uc, row.Id);
  }
}

void Rename(Account& account, const PqChangeUserName& request) {
  // A missing name becomes an empty one and goes through the same length check as any other.
  const std::string name = request.NewName.value_or("");
  const GameRule& rule = GameRule::Data();
  Require(NameChecker::Check(name, rule.UserNameMinLength, rule.UserNameMaxLength) == NameChecker::Result::Ok,
          ResultCode::UserNameInvalid);
  LocalRules::ChangeUserName(account.Uc, name);
}

PrClaimAchievement Claim(Account& account, const PqClaimAchievement& request) {
  Require(account.Uc.Achievements[request.AchievementId].State == AchievementStateType::Completed,
          ResultCode::LogicFail);
  // The state has to be checked first: `value()` throws when the claim yields no result.
  const auto claimed = UserExtensions::ClaimAchievement(account.Uc, request.AchievementId).value();
  return {claimed.Rewards, claimed.GrindedRewards};
}

PrGetUserDigests GetDigests(TestServer& server, const PqGetUserDigests& request) {
  PrGetUserDigests reply;
  for (const int uid : request.Uids) {
    const Account* other = server.FindAccount(uid);
    // Unknown uids are skipped, so the reply can hold fewer digests than the request has uids.
    if (!other) continue;
    UserDigestData& digest = reply.UserDigestList.emplace_back(MakeUserDigest(uid, other->Uc));
    // The time of registration stands in for the last login. Without a session the logout falls
    // one second later: registered at 12:00:00 gives login 12:00:00 and logout 12:00:01. With a
    // session the logout time stays as MakeUserDigest left it.
    digest.LastLoginTime = other->Uc.User->RegisterTime;
    if (other->SessionToken == 0) digest.LastLogoutTime = digest.LastLoginTime.AddSeconds(1);
  }
  return reply;
}

}  // namespace

void AddProfileArea(TestServer& server) {
  server.AccountCreated.Add(&server, OpenFirstAchievements);

  // What a client asks after every login.
  server.On<PqReportDevice>([](auto&...) {});
  // The progress area has a handler for this request too, and the guilds have one for the chat
  // channel below.
  server.On<PqReloadPostData>([](auto&...) {});
  server.On<PqJoinChatChannel>([](auto&...) { return PrJoinChatChannel{}; });
  server.On<PqPing>([](auto&...) { return PrPing{}; });

  server.On<PqChangeUserName>(Rename, ChangeUserName);
  server.On<PqChangeLocale>(
      [](Account& account, auto& request) { account.Uc.User.Set(&UserData::LocaleCode, request.LocaleCode); });
  server.On<PqChangePlayerIconId>(
      [](Account& account, auto& request) { account.Uc.User.Set(&UserData::PlayerIconId, request.NewId); },
      ChangePlayerIconId);
  server.On<PqCompleteTutorial>(
      [](Account& account, auto& request) { LocalRules::CompleteTutorial(account.Uc, request.Tutorial); });
  server.On<PqClaimAchievement>(Claim, ClaimAchievement);

  // The lambda holds the server by reference, so the server must outlive it.
  server.On<PqGetUserDigests>([&](Account&, auto& request) { return GetDigests(server, request); });
  server.On<PqGetUserMainTeam>([&](Account&, auto& request) {
    const Account* other = server.FindAccount(request.Uid);
    // An unknown uid gets a reply without a team, not an error.
    return PrGetUserMainTeam{other ? MakeUserMainTeam(other->Uid, other->Uc) : std::nullopt};
  });
}

}  // namespace velmor::server
