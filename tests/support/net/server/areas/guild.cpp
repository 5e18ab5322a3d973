/*
 * Runs the server's guilds: founding, searching, joining, grades, kicking and card donations, and
 * a set of seeded guilds. A handler finds the guild, checks the request with `Require`, edits the
 * guild's context and then calls `PushChanges`. Joining and leaving go through `Admit` and
 * `Leave`, which keep the applications, the rating and the chat in step. An application is held
 * twice, in the guild's `JoinRequests` and under the applicant in `GuildAreaState`, so both have
 * to be changed together.
 */
#include "support/net/server/areas/guild_area.h"

#include <algorithm>

#include "core/guard.h"
#include "core/math/random.h"
#include "core/records/protobuf.h"
#include "core/text/format.h"
#include "core/text/name_checker.h"
#include "core/text/strings.h"
#include "core/text/word_checker.h"
#include "core/time/clock.h"
#include "data/entity_id.h"
#include "data/rows/card_donation.h"
#include "data/rows/champion_card.h"
#include "data/rows/summoner_card.h"
#include "data/rules/game_rule.h"
#include "model/guild/guild_context.h"
#include "model/rules/gains.h"
#include "model/rules/progress.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/matching.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

using Category = EidHelper::Category;
using Grade = GuildMemberGrade;

// What the area keeps besides the guilds: the applications by applicant, and the copies each requester has collected.
struct GuildAreaState {
  std::map<int, std::vector<GuildUserJoinRequest>> Applications;
  // Counts for the requester's current request only. It has to be erased when that request is
  // replaced or done, or else `Collect` would subtract old copies from the new request.
  std::map<int, int> CollectedDonations;
  // Keeps later searches from founding the seeded guilds again.
  bool IsSeeded = false;
};

GuildAreaState& AreaState(TestServer& server) { return server.State<GuildAreaState>(); }

// Attaches on every access, so that nobody gets guilds that are not bound to the server. `Attach`
// therefore has to bear repeated calls.
Guilds& GuildsOf(TestServer& server) {
  Guilds& guilds = server.State<Guilds>();
  guilds.Attach(server);
  return guilds;
}

// Someone who is not a member gets 0, so callers can compare grades without a separate check for
// membership.
int16_t GradeOf(const ServerGuild& guild, int uid) {
  const GuildMember* member = guild.Gc.Members.TryGetValue(uid);
  return member ? member->Grade : int16_t{0};
}

// Do not use the reference after a `Leave`, which may have ended the guild.
ServerGuild& RequireGuild(TestServer& server, const Account& account) {
  ServerGuild* guild = GuildsOf(server).Of(account);
  Require(guild != nullptr, ResultCode::GuildNotExist);
  return *guild;
}

ServerGuild& RequireGuild(TestServer& server, int guildId) {
  ServerGuild* guild = GuildsOf(server).Find(guildId);
  Require(guild != nullptr, ResultCode::GuildNotExist);
  return *guild;
}

// Grades are compared as numbers, so a higher one includes the rights of the lower: the leader
// passes a check for `CoLeder`.
void RequireGrade(const ServerGuild& guild, const Account& account, Grade grade) {
  Require(GradeOf(guild, account.Uid) >= static_cast<int16_t>(grade), ResultCode::GuildHasNotAuth);
}

// A player without a guild holds nothing of one but their own applications.
TrackableGuildContext ApplicationsOf(TestServer& server, const Account& account) {
  // Without applications this gives an empty context, so a push after the last one is withdrawn or
  // refused tells the client that none is left.
  TrackableGuildContext context;
  for (const auto& application : AreaState(server).Applications[account.Uid]) {
    context.UserJoinRequests.Add(application.GuildId, application);
  }
  return context;
}

void PushApplications(TestServer& server, Account& account) {
  // A member's client holds the context of the guild, so only a player without a guild is sent
  // this one.
  if (GuildsOf(server).Of(account)) return;
  account.Push(PcApplyGuildContext{Protobuf::Serialize(ApplicationsOf(server, account))});
}

// The guild's rating follows its members' ratings, as the guild's page counts them.
void RefreshRating(TestServer& server, ServerGuild& guild) {
  std::vector<int16_t> ratings;
  for (const Account* member : GuildsOf(server).MembersOf(guild)) ratings.push_back(member->Uc.User->TierRating);
  // `GuildRating` gets the ratings from highest to lowest: members with 640, 1200 and 980 are
  // passed as 1200, 980, 640. The new rating is only set here, and the caller has to push it.
  std::ranges::sort(ratings, std::greater());
  guild.Gc.Guild.Set(&GuildData::Rating, GuildExtensions::GuildRating(ratings));
}

// The line of the guild's chat that tells the members what happened to one of them.
void Announce(Guilds& guilds, ServerGuild& guild, ChatMessageType type, const Account& member, std::string text = {},
              const Account* unheard = nullptr) {
  guilds.Say(guild, {.Type = type, .Uid = member.Uid, .Name = member.Uc.User->Name, .Message = std::move(text)},
             unheard);
}

// A player who joins a guild withdraws every other application.
void Admit(TestServer& server, ServerGuild& guild, Account& account, Grade grade) {
  Guilds& guilds = GuildsOf(server);
  // Takes the list and leaves an empty one in its place. For a player who applied to A, B and C
  // and is admitted to B, the loop removes the entries in A and C and tells those guilds.
  for (const auto& application : std::exchange(AreaState(server).Applications[account.Uid], {})) {
    if (ServerGuild* other = guilds.Find(application.GuildId); other && other != &guild) {
      other->Gc.JoinRequests.Remove(account.Uid);
      guilds.PushChanges(*other);
    }
  }
  // Has to be read before the admission, after which the count is no longer 0.
  const bool isFounding = guild.Gc.Members.Count() == 0;
  guilds.Admit(guild, account, grade);
  // After the admission, so that the newcomer's rating counts, and before the push, so that one
  // push carries both.
  RefreshRating(server, guild);
  guilds.PushChanges(guild);
  // The newcomer's client is yet to join the guild's chat, whose history will tell them.
  if (!isFounding) Announce(guilds, guild, ChatMessageType::GuildJoin, account, {}, &account);
}

void Leave(TestServer& server, ServerGuild& guild, Account& account,
           ChatMessageType line = ChatMessageType::GuildLeave) {
  // Starts the waiting time that `Donate` checks, also for a player who was kicked or whose guild
  // was ended.
  account.Uc.User.Set(&UserData::LastGuildUnregisterTime, Clock::ServiceNow());
  AreaState(server).CollectedDonations.erase(account.Uid);
  // Kept because `Dismiss` may end the guild, and then `guild` must not be read any more. The
  // lookup by id below tells whether there is still a guild to update.
  const int guildId = guild.Id();
  GuildsOf(server).Dismiss(guild, account);
  if (ServerGuild* left = GuildsOf(server).Find(guildId)) {
    RefreshRating(server, *left);
    GuildsOf(server).PushChanges(*left);
    Announce(GuildsOf(server), *left, line, account);
  }
}

void CheckTexts(const std::optional<std::string>& desc, const std::optional<std::string>& notice) {
  Require(WordChecker::IsValid(desc.value_or("")), ResultCode::GuildDescInvalid);
  Require(WordChecker::IsValid(notice.value_or("")), ResultCode::GuildNoticeInvalid);
}

// Every check stands before the gold is taken, so a refused request costs nothing.
void Create(TestServer& server, Account& account, const PqCreateGuild& request) {
  Require(account.Uc.User->GuildId < 1, ResultCode::GuildAlreadyJoined);
  const std::string name = request.Name.value_or("");
  const GameRule& rule = GameRule::Data();
  Require(NameChecker::Check(name, rule.UserNameMinLength, rule.UserNameMaxLength) == NameChecker::Result::Ok &&
              WordChecker::IsValid(name),
          ResultCode::GuildNameInvalid);
  CheckTexts(request.Desc, request.Notice);
  // Names that differ only in ASCII case clash, such as "Night Owls" and "night owls". The seeded
  // guilds take part only once `SeedGuilds` has run.
  for (const auto& [id, guild] : GuildsOf(server).All()) {
    Require(ToLowerAscii(guild.Gc.Guild->Name.value_or("")) != ToLowerAscii(name), ResultCode::GuildNameDuplicate);
  }
  Require(account.Uc.User->Gold >= rule.CreateGuildGoldCost, ResultCode::NotEnoughGold);
  account.Uc.User.Set(&UserData::Gold, account.Uc.User->Gold - rule.CreateGuildGoldCost);
  FoundGuild(server, account,
             {.Name = name,
              .Desc = request.Desc,
              .Notice = request.Notice,
              .IconIndex = request.IconIndex,
              .JoinType = static_cast<uint8_t>(request.JoinType),
              .LimitTier = request.LimitTier,
              .Locale = static_cast<int16_t>(request.Locale)});
}

// A guild has to pass every filter that the search sets. An empty name filters nothing.
bool Matches(const GuildDigestData& guild, const PqSearchGuild& search) {
  const std::string name = ToLowerAscii(search.Name.value_or(""));
  if (!name.empty() && !Contains(ToLowerAscii(guild.Name.value_or("")), name)) return false;
  // `Global` and `None` in the search mean any locale. The reverse does not hold: a guild whose
  // own locale is `Global` is left out when the search asks for `KR`.
  if (search.Locale != LocaleCode::Global && search.Locale != LocaleCode::None &&
      guild.Locale != static_cast<int16_t>(search.Locale)) {
    return false;
  }
  if (guild.Rating < search.Rating) return false;
  if (!search.IsJoinable) return true;
  // Guilds that take members on request count as joinable. The search's `LimitTier` stands for the
  // tier to be admitted, so a guild with a limit of 200 is hidden from a search with 5.
  return guild.JoinType != static_cast<uint8_t>(GuildJoinType::Closed) && guild.LimitTier <= search.LimitTier &&
         guild.MemberCount < GameRule::Data().GuildMemberCountMax;
}

PrSearchGuild Search(TestServer& server, const PqSearchGuild& request) {
  // Seeding waits until here, so a test that neither searches nor seeds by itself has only the
  // guilds it founded.
  SeedGuilds(server);
  PrSearchGuild reply;
  for (const auto& [id, guild] : GuildsOf(server).All()) {
    if (Matches(*guild.Gc.Guild, request)) reply.GuildList.push_back(*guild.Gc.Guild);
  }
  return reply;
}

// Call it before the player is added: with a maximum of 50, a guild of 49 takes one more and a
// guild of 50 refuses.
void RequireRoomFor(const ServerGuild& guild, const Account& account) {
  Require(account.Uc.User->TierLevel >= guild.Gc.Guild->LimitTier, ResultCode::GuildTierInvalid);
  Require(guild.Gc.Members.Count() < GameRule::Data().GuildMemberCountMax, ResultCode::GuildMemberFull);
}

PrJoinGuildOpen JoinOpen(TestServer& server, Account& account, const PqJoinGuildOpen& request) {
  Require(account.Uc.User->GuildId < 1, ResultCode::GuildAlreadyJoined);
  ServerGuild& guild = RequireGuild(server, request.GuildId);
  // The guild may have changed how it takes members since the client last looked, so the type is
  // checked against the present setting.
  Require(guild.Gc.Guild->JoinType == static_cast<uint8_t>(GuildJoinType::None), ResultCode::GuildJoinTypeChanged);
  RequireRoomFor(guild, account);
  Admit(server, guild, account, Grade::Member);
  return {};
}

void Apply(TestServer& server, Account& account, const PqJoinGuildRequest& request) {
  Require(account.Uc.User->GuildId < 1, ResultCode::GuildAlreadyJoined);
  ServerGuild& guild = RequireGuild(server, request.GuildId);
  Require(guild.Gc.Guild->JoinType == static_cast<uint8_t>(GuildJoinType::Request), ResultCode::GuildJoinTypeChanged);
  RequireRoomFor(guild, account);
  auto& applications = AreaState(server).Applications[account.Uid];
  // A player may apply to several guilds at once, but only once to each.
  Require(std::ranges::find(applications, request.GuildId, &GuildUserJoinRequest::GuildId) == applications.end(),
          ResultCode::GuildAlreadyJoinRequested);
  const DateTime now = Clock::ServiceNow();
  const std::string message = request.Message.value_or("");
  applications.push_back({request.GuildId, now, message});
  // The guild's entry is keyed by the applicant and carries the same time and message as the
  // applicant's own.
  guild.Gc.JoinRequests.Set(account.Uid, {account.Uid, now, message});
  GuildsOf(server).PushChanges(guild);
  PushApplications(server, account);
}

void Confirm(TestServer& server, Account& account, const PqConfirmJoinGuildRequest& request) {
  ServerGuild& guild = RequireGuild(server, account);
  RequireGrade(guild, account, Grade::CoLeder);
  // The request is used up by either answer, so confirming the same player twice fails the second
  // time and cannot admit them again.
  Require(guild.Gc.JoinRequests.Remove(request.Uid), ResultCode::GuildNotExist);
  Account* applicant = server.FindAccount(request.Uid);
  if (applicant)
    std::erase_if(AreaState(server).Applications[request.Uid],
                  [&](const auto& application) { return application.GuildId == guild.Id(); });
  GuildsOf(server).PushChanges(guild);
  if (!applicant) return;
  // A refused player is told that the application is gone. An accepted one needs no such push, as
  // `Admit` empties their list.
  if (!request.Ok) return PushApplications(server, *applicant);
  Require(applicant->Uc.User->GuildId < 1, ResultCode::GuildAlreadyJoined);
  // Checked again, because the limit, the member count or the applicant's tier may have changed
  // since they applied.
  RequireRoomFor(guild, *applicant);
  Admit(server, guild, *applicant, Grade::Member);
}

// The leader's leaving ends the guild.
void LeaveGuild(TestServer& server, Account& account) {
  ServerGuild& guild = RequireGuild(server, account);
  if (GradeOf(guild, account.Uid) < static_cast<int16_t>(Grade::Leader)) return Leave(server, guild, account);
  const int guildId = guild.Id();
  std::vector<Account*> applicants;
  // Collected before the members leave, since the guild's `JoinRequests` go with the guild.
  for (const auto& [uid, application] : guild.Gc.JoinRequests) {
    if (Account* applicant = server.FindAccount(uid)) applicants.push_back(applicant);
  }
  std::vector<Account*> members = GuildsOf(server).MembersOf(guild);
  // Puts the leader last and keeps the order of the others: leader, elder, member becomes elder,
  // member, leader. The others so leave a guild that still has its leader.
  std::ranges::stable_partition(members, [&](const Account* member) { return member != &account; });
  for (Account* member : members) {
    // Looked up afresh for each member, because any `Leave` may have ended the guild.
    if (ServerGuild* still = GuildsOf(server).Find(guildId)) Leave(server, *still, *member);
  }
  for (Account* applicant : applicants) {
    // Only the applicant's side is left to tidy up, as the guild's side ended with the guild.
    std::erase_if(AreaState(server).Applications[applicant->Uid],
                  [&](const auto& application) { return application.GuildId == guildId; });
    PushApplications(server, *applicant);
  }
}

void SetSetting(TestServer& server, Account& account, const PqSetGuildSetting& request) {
  ServerGuild& guild = RequireGuild(server, account);
  RequireGrade(guild, account, Grade::CoLeder);
  CheckTexts(request.Desc, request.Notice);
  TrackableGuildData& data = guild.Gc.Guild;
  // A missing text is stored as an empty one. The request replaces all the settings, so a sender
  // who wants to change one has to send the others back as they are.
  data.Set(&GuildData::Desc, request.Desc.value_or(""));
  data.Set(&GuildData::Notice, request.Notice.value_or(""));
  data.Set(&GuildData::IconIndex, request.IconIndex);
  data.Set(&GuildData::JoinType, request.JoinType);
  data.Set(&GuildData::LimitTier, request.LimitTier);
  data.Set(&GuildData::Locale, request.Locale);
  GuildsOf(server).PushChanges(guild);
}

// Edits a copy and sets it back, so that the change goes through the tracked dictionary. The
// callers have made sure that `uid` is a member.
void SetMemberGrade(ServerGuild& guild, int uid, int16_t grade) {
  GuildMember member = guild.Gc.Members[uid];
  member.Grade = grade;
  guild.Gc.Members.Set(uid, member);
}

// Nobody raises anyone to their own grade, except the leader, who hands the guild over and steps down.
void SetGrade(TestServer& server, Account& account, const PqSetGuildMemberGrade& request) {
  ServerGuild& guild = RequireGuild(server, account);
  Require(guild.Id() == request.Gid, ResultCode::GuildNotExist);
  const GuildMember* target = guild.Gc.Members.TryGetValue(request.Uid);
  Require(target != nullptr && request.Uid != account.Uid, ResultCode::GuildMemberLeave);
  const int16_t own = GradeOf(guild, account.Uid);
  const auto leader = static_cast<int16_t>(Grade::Leader);
  // The target must stand below the sender, so one `CoLeder` cannot change another.
  Require(own >= static_cast<int16_t>(Grade::CoLeder) && target->Grade < own, ResultCode::GuildHasNotAuth);
  Require(request.Grade >= static_cast<int16_t>(Grade::Member) && request.Grade <= leader, ResultCode::LogicFail);
  // Copied out, because `target` points into the dictionary that `SetMemberGrade` is about to
  // change.
  const int16_t before = target->Grade;
  if (request.Grade == leader) {
    Require(own == leader, ResultCode::GuildFailChangeLeader);
    // Both grades and `LeaderUid` change before the one push below, so that the members never see
    // a guild with two leaders or with none.
    SetMemberGrade(guild, request.Uid, leader);
    SetMemberGrade(guild, account.Uid, static_cast<int16_t>(Grade::CoLeder));
    guild.Gc.Guild.Set(&GuildData::LeaderUid, request.Uid);
  } else {
    // A leader can raise someone to `CoLeder`, while a `CoLeder` can only give grades below that.
    Require(request.Grade < own, ResultCode::GuildHasNotAuth);
    SetMemberGrade(guild, request.Uid, request.Grade);
  }
  GuildsOf(server).PushChanges(guild);
  // Giving the grade that the member already has succeeds, but puts no line in the chat.
  if (request.Grade == before) return;
  const Account& member = *server.FindAccount(request.Uid);
  if (request.Grade == leader) {
    Announce(GuildsOf(server), guild, ChatMessageType::GuildLeaderChange, member);
  } else {
    Announce(GuildsOf(server), guild,
             request.Grade > before ? ChatMessageType::GuildPromoteGrade : ChatMessageType::GuildDemoteGrade, member,
             std::to_string(request.Grade));
  }
}

void Kick(TestServer& server, Account& account, const PqKickGuildMember& request) {
  ServerGuild& guild = RequireGuild(server, account);
  const GuildMember* target = guild.Gc.Members.TryGetValue(request.Uid);
  Require(target != nullptr && request.Uid != account.Uid, ResultCode::GuildMemberLeave);
  const int16_t own = GradeOf(guild, account.Uid);
  // An `Elder` may kick, although changing grades or settings takes a `CoLeder`. As there, the
  // target must have the lower grade.
  Require(own >= static_cast<int16_t>(Grade::Elder) && target->Grade < own, ResultCode::GuildHasNotAuth);
  Account* kicked = server.FindAccount(request.Uid);
  Require(kicked != nullptr, ResultCode::GuildMemberLeave);
  // Goes the same way as leaving by choice, so the waiting time for donations applies too; only
  // the line in the chat differs.
  Leave(server, guild, *kicked, ChatMessageType::GuildKick);
  kicked->Push(PcGuildKickout{});
}

// The donation limits depend on the player's own tier, and a tier without a row can neither ask
// nor give.
const CardDonation& DonationRowOf(const Account& account) {
  const CardDonation* row = CardDonation::Table().TryGet(EidHelper::MakeCardDonationId(account.Uc.User->TierLevel));
  Require(row != nullptr, ResultCode::GuildTierInvalid);
  return *row;
}

void RequestDonation(TestServer& server, Account& account, const PqRequestDonation& request) {
  ServerGuild& guild = RequireGuild(server, account);
  Require(UserExtensions::CheckCanRequestDonation(account.Uc), ResultCode::GuildDonationRequestCoolTime);
  const Category category = EidHelper::GetCategory(request.CardId);
  const CardDonation& row = DonationRowOf(account);
  // Stays 0 for any other category and for an id that its table lacks, and the check below then
  // refuses the request.
  int maxCount = 0;
  if (category == Category::SummonerCard && SummonerCard::Table().TryGet(request.CardId)) {
    maxCount = row.RequestSummonerCard;
  } else if (category == Category::ChampionCard && ChampionCard::Table().TryGet(request.CardId)) {
    maxCount = row.RequestChampionCard;
  }
  Require(maxCount > 0, ResultCode::LogicFail);
  const DateTime now = Clock::ServiceNow();
  AreaState(server).CollectedDonations.erase(account.Uid);
  // Requests are keyed by the member, so there is one for each, and the old one has to make way
  // before the new one is added.
  guild.Gc.DonationRequests.Remove(account.Uid);
  // Both counts start at the maximum. Only `AcceptableCount` falls with each donation, so the
  // difference between them is the number of copies given.
  guild.Gc.DonationRequests.Add(account.Uid, {account.Uid, request.CardId, now, maxCount, maxCount});
  account.Uc.User.Set(&UserData::LastDonationRequestTime, now);
  GuildsOf(server).PushChanges(guild);
}

// Takes one copy, or changes nothing and returns false when the card is missing or its count is 0.
template <class Card>
bool GiveCopy(TrackableDictionary<int, Card>& cards, int cardId) {
  const Card* owned = cards.TryGetValue(cardId);
  if (!owned || owned->Count < 1) return false;
  Card card = *owned;
  card.DecreaseCardCount(1);
  cards.Set(cardId, card);
  return true;
}

// A key that was never set counts as 0.
int CountOf(const TrackableDictionary<int, int>& counts, int key) {
  const int* count = counts.TryGetValue(key);
  return count ? *count : 0;
}

void Donate(TestServer& server, Account& account, const PqDonateCard& request) {
  ServerGuild& guild = RequireGuild(server, account);
  const GuildDonationRequest* found = guild.Gc.DonationRequests.TryGetValue(request.RequestUid);
  // The time and the card have to match what the donor saw. If the member has asked anew in the
  // meantime, the donation is refused and does not go to the other request.
  Require(found && found->RequestTime == request.ReqeustTime && found->CardId == request.CardId &&
              found->AcceptableCount > 0,
          ResultCode::GuildDonationExpireMessage);
  Require(request.RequestUid != account.Uid, ResultCode::LogicFail);
  const GameRule& rule = GameRule::Data();
  // A player who left a guild at 10:00 may donate again at exactly 10:00 plus the set hours.
  Require(account.Uc.User->LastGuildUnregisterTime.AddHours(rule.GuildDonationResponseCoolTime) <= Clock::ServiceNow(),
          ResultCode::GuildDonationResponseCoolTime);

  const CardDonation& row = DonationRowOf(account);
  const bool isSummoner = EidHelper::GetCategory(request.CardId) == Category::SummonerCard;
  // A summoner card weighs more than a champion card, which counts 1. With a value of 10, one
  // summoner card uses as much of the daily limit as ten champion cards.
  const int points = isSummoner ? rule.GuildDonationSummonerCardValue : 1;
  const int today = CountOf(account.Uc.DailyDonationCount, account.Uid);
  Require(today + points < row.Limit, ResultCode::GuildDailyDonationCountExcess);
  const int requestKey = found->RequestTime.Millisecond();
  const int given = CountOf(account.Uc.IndividualDonationCounts, requestKey);
  Require(given < (isSummoner ? row.ResponseSummonerCard : row.ResponseChampionCard),
          ResultCode::GuildIndividualDonationCountExcess);
  // This check also takes the card from the donor, so it has to stay the last one: a refusal after
  // it would come when the card is already gone.
  Require(isSummoner ? GiveCopy(account.Uc.SummonerCards, request.CardId)
                     : GiveCopy(account.Uc.ChampionCards, request.CardId),
          ResultCode::GuildNotEnoughDonationCard);

  account.Uc.DailyDonationCount.Set(account.Uid, today + points);
  account.Uc.IndividualDonationCounts.Set(requestKey, given + 1);
  const int multiplier = isSummoner ? rule.GuildDonationSummonerCardValue : 1;
  account.Uc.User.Set(&UserData::Gold, account.Uc.User->Gold + rule.GuildDonationGainGold * multiplier);
  // Counts donations and not points, so a summoner card adds 1 here too.
  account.Uc.User.Set(&UserData::DonationCount, account.Uc.User->DonationCount + 1);
  UserExtensions::GainExp(account.Uc, rule.GuildDonationGainExp * multiplier);

  // The copy does not reach the requester yet. It is only counted off here, and `Collect` hands it
  // over when they ask for it.
  GuildDonationRequest changed = *found;
  --changed.AcceptableCount;
  guild.Gc.DonationRequests.Set(request.RequestUid, changed);
  GuildMember member = guild.Gc.Members[account.Uid];
  // The sum is an `int`, hence the cast back. The score grows by points, so a summoner card adds
  // its full value.
  member.WeeklyDonationScore = static_cast<int16_t>(member.WeeklyDonationScore + points);
  guild.Gc.Members.Set(account.Uid, member);
  GuildsOf(server).PushChanges(guild);
}

// A request that has had all its copies goes once they are collected.
PrGainDonationCard Collect(TestServer& server, Account& account) {
  ServerGuild& guild = RequireGuild(server, account);
  const GuildDonationRequest* found = guild.Gc.DonationRequests.TryGetValue(account.Uid);
  Require(found != nullptr, ResultCode::GuildDonationExpireMessage);
  int& collected = AreaState(server).CollectedDonations[account.Uid];
  // What was given since the last collection: with 10 asked for, 6 still open and 3 collected, 10
  // - 6 - 3 gives 1 copy.
  const int count = found->MaxCount - found->AcceptableCount - collected;
  // Read now, because `found` no longer points to anything once the request is removed. The same
  // goes for `collected` after the erase.
  const int cardId = found->CardId;
  if (found->AcceptableCount <= 0) {
    guild.Gc.DonationRequests.Remove(account.Uid);
    AreaState(server).CollectedDonations.erase(account.Uid);
    GuildsOf(server).PushChanges(guild);
  } else {
    collected += count;
  }
  // When nothing new was given, the branch above has added 0, so the failed request leaves the
  // tally as it was.
  Require(count > 0, ResultCode::LogicFail);
  if (EidHelper::GetCategory(cardId) == Category::SummonerCard) {
    UserExtensions::GainSummonerCard(account.Uc, cardId, count, false);
  } else {
    UserExtensions::GainChampionCard(account.Uc, cardId, count);
  }
  return {cardId, count};
}

struct Seed {
  const char* Name;
  const char* Desc;
  GuildJoinType JoinType;
  LocaleCode Locale;
  uint8_t LimitTier;
  int IconIndex;
  // One account is made for each rating. The first founds the guild and leads it, the second
  // becomes `Elder` and the rest members, so there must be at least one.
  std::vector<int16_t> Ratings;
};

}  // namespace

// Overwrites the leader and the founding time in `data`, whatever the caller put there. The name,
// the texts and the gold are not checked here; that is done in `Create`.
ServerGuild& FoundGuild(TestServer& server, Account& leader, GuildData data) {
  data.LeaderUid = leader.Uid;
  data.RegisterTime = Clock::ServiceNow();
  ServerGuild& guild = GuildsOf(server).Add(std::move(data));
  Admit(server, guild, leader, Grade::Leader);
  return guild;
}

// What the open guild among the seeded ones is busy with, so that a player who joins it finds something in each of
// its lists: a notice, talk, a card asked for and a call for a friendly battle. The members act through their requests.
void SeedActivity(TestServer& server, ServerGuild& guild, const std::vector<Account*>& members) {
  // Needs at least three members, since `at` throws for a missing one.
  Account& leader = *members.at(0);
  Account& elder = *members.at(1);
  const GuildData& data = *guild.Gc.Guild;
  server.Serve(leader,
               PqSetGuildSetting{.Desc = data.Desc,
                                 .Notice = std::string("Friendly battles on Friday evening; ask for cards daily!"),
                                 .IconIndex = data.IconIndex,
                                 .JoinType = data.JoinType,
                                 .LimitTier = data.LimitTier,
                                 .Locale = data.Locale});
  server.Serve(leader,
               PqSendChatMessage{ChatMessageType::GuildNormal, std::string("Welcome! Say hello when you join.")});
  server.Serve(elder,
               PqSendChatMessage{ChatMessageType::GuildNormal, std::string("반가워요! I could use a few more cards.")});
  server.Serve(elder, PqRequestDonation{guild.Id(), elder.Uid, ChampionCard::Table().begin()->Id});
  server.Serve(*members.at(2), PqRequestGuildFriendlyBattle{.GameMode = GameModeType::GuildFriendlyBattle,
                                                            .ModeExtraValue = -1,
                                                            .GuildId = guild.Id(),
                                                            .Message = std::string("Anyone up for a battle?")});
}

void SeedGuilds(TestServer& server) {
  GuildAreaState& state = AreaState(server);
  if (state.IsSeeded) return;
  // Set before the work starts, so that a call made on the way returns at once.
  state.IsSeeded = true;
  // New accounts draw from the shared dice; these are put back, so that whatever a test plays next goes as it would
  // have without the seeded players.
  const Random dice = G::Random();
  // Runs on every way out of the function, an exception included.
  const ScopeExit restore([&] { G::Random() = dice; });
  // The list covers open, closed and request-only guilds, a name and a text that are very long, an
  // empty text, a locale number out of the ordinary and a high tier limit. The order matters: the
  // first one gets the activity and needs three ratings for it.
  const std::vector<Seed> seeds{
      {"Silver Grove", "Friendly players, all welcome.", GuildJoinType::None, LocaleCode::GB, 1, 3, {1200, 980, 640}},
      {"Ember Court", "We battle every evening.", GuildJoinType::Request, LocaleCode::US, 1, 7, {1450, 1100}},
      {"달빛기사단", "매일 접속하는 분만 신청해 주세요.", GuildJoinType::Request, LocaleCode::KR, 1, 5, {2100}},
      {"Night Owls", "", GuildJoinType::Closed, LocaleCode::Global, 1, 1, {1800, 1750}},
      {"The Extraordinarily Long Named Fellowship Of The Western Marshes",
       "A description that goes on and on, far longer than the box that holds it, so that it has to wrap over several "
       "lines and still never covers the rest of the dialog, however long the player who wrote it kept typing.",
       GuildJoinType::None,
       static_cast<LocaleCode>(99),
       1,
       11,
       {300}},
      {"Summit", "Only the best.", GuildJoinType::Request, LocaleCode::DE, 200, 9, {2900, 2800}},
  };
  int next = 0;
  for (const Seed& seed : seeds) {
    std::vector<Account*> members;
    for (const int16_t rating : seed.Ratings) {
      // The number runs on across the guilds, which keeps the tokens and names distinct: the first
      // guild has 1 to 3, and the second starts at 4.
      Account& account = server.FindOrCreateAccount(Format("guild seed {0}", ++next));
      account.Uc.User.Set(&UserData::Name, Format("Seed{0}", next));
      account.Uc.User.Set(&UserData::TierRating, rating);
      // Integer division gives a tier for each 500 points: 300 becomes 1, 1200 becomes 3 and 2900
      // becomes 6.
      account.Uc.User.Set(&UserData::TierLevel, static_cast<uint8_t>(1 + rating / 500));
      members.push_back(&account);
    }
    ServerGuild& guild = FoundGuild(server, *members.front(),
                                    {.Name = seed.Name,
                                     .Desc = seed.Desc,
                                     .IconIndex = seed.IconIndex,
                                     .JoinType = static_cast<uint8_t>(seed.JoinType),
                                     .LimitTier = seed.LimitTier,
                                     .Locale = static_cast<int16_t>(seed.Locale)});
    for (size_t i = 1; i < members.size(); ++i)
      Admit(server, guild, *members[i], i == 1 ? Grade::Elder : Grade::Member);
    // Compares addresses, which works because the loop goes through the list by reference.
    if (&seed == &seeds.front()) SeedActivity(server, guild, members);
    for (Account* member : members) {
      // Forgets what the founding recorded and queued, so that later change sets of these accounts
      // hold only what happens after the seeding.
      member->Uc.Tracker()->Clear();
      member->MissedPushes.clear();
    }
  }
}

void AddGuildArea(TestServer& server) {
  // Called for its effect: the guilds are attached as soon as the area is added, and not only with
  // the first guild request.
  GuildsOf(server);
  server.LoggingIn.Add(&server, [&server](Account& account, PrLogin&) {
    // The login of a player without a guild hands over their applications. For a member this
    // leaves `GuildContext` as it is.
    if (!GuildsOf(server).Of(account)) account.GuildContext = Protobuf::Serialize(ApplicationsOf(server, account));
  });

  server.On<PqCreateGuild>([&](Account& account, auto& request) { Create(server, account, request); });
  server.On<PqSearchGuild>([&](Account&, auto& request) { return Search(server, request); });
  server.On<PqGetGuildMembers>([&](Account&, auto& request) {
    PrGetGuildMembers reply;
    // Any account may ask, whether it belongs to the guild or not; an unknown id fails.
    for (const auto& [uid, member] : RequireGuild(server, request.GuildId).Gc.Members) {
      reply.GuildMembers.push_back(member.ToDigest());
    }
    return reply;
  });
  server.On<PqJoinGuildOpen>([&](Account& account, auto& request) { return JoinOpen(server, account, request); });
  server.On<PqJoinGuildRequest>([&](Account& account, auto& request) { Apply(server, account, request); });
  server.On<PqConfirmJoinGuildRequest>([&](Account& account, auto& request) { Confirm(server, account, request); });
  server.On<PqLeaveGuild>([&](Account& account, auto&) { LeaveGuild(server, account); });
  server.On<PqSetGuildSetting>([&](Account& account, auto& request) { SetSetting(server, account, request); });
  server.On<PqSetGuildIcon>([&](Account& account, auto& request) {
    ServerGuild& guild = RequireGuild(server, account);
    RequireGrade(guild, account, Grade::CoLeder);
    guild.Gc.Guild.Set(&GuildData::IconIndex, int{request.Icon});
    GuildsOf(server).PushChanges(guild);
  });
  server.On<PqSetGuildMemberGrade>([&](Account& account, auto& request) { SetGrade(server, account, request); });
  server.On<PqKickGuildMember>([&](Account& account, auto& request) { Kick(server, account, request); });
  server.On<PqRequestDonation>([&](Account& account, auto& request) { RequestDonation(server, account, request); });
  server.On<PqDonateCard>([&](Account& account, auto& request) { Donate(server, account, request); },
                          ResourceAnalyticsType::ResponseGuildDonation);
  server.On<PqGainDonationCard>([&](Account& account, auto&) { return Collect(server, account); },
                                ResourceAnalyticsType::GainGuildDonation);
}

}  // namespace velmor::server
