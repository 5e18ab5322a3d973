/*
 * Runs the game server's sessions on the caller's thread. `Poll` accepts and greets connections,
 * passes each packet to `OnRequest` or `OnSimple`, drops closed links, then pushes account changes
 * and flushes. Handlers registered by the areas do the work through `RunHandler`, which undoes a
 * failed one. An account outlives its connection: `LogIn` gives it a session token, and `Bind`
 * ties a new link to the same session. `Link::User` and `Account::Link` point at each other and
 * are set and cleared together.
 */
#include "support/net/server/test_server.h"

#include <limits>
#include <random>

#include "core/io/file.h"
#include "core/log.h"
#include "core/records/json.h"
#include "core/records/protobuf.h"
#include "core/time/time_source.h"
#include "data/festivals/festival_manager.h"
#include "data/game_data.h"
#include "data/rows/init_user.h"
#include "model/user_extensions.h"
#include "net/config/net_settings.h"
#include "protocol/messages/matching.h"
#include "support/data/starter_data.h"
#include "support/net/server/areas/areas.h"

namespace velmor::server {
namespace {

constexpr Logger kLog("TestServer");
constexpr int kFirstUid = 1001;

std::string PathOf(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t start = scheme == std::string::npos ? 0 : std::min(url.find('/', scheme + 3), url.size());
  return url.substr(start, url.find('?', start) - start);
}

// At random and not counted, since a count starts again with each run of the server, and a game still running from the
// run before comes back with its session: it would be bound to whoever had been given that number in this one.
int64_t DrawSessionToken() {
  static std::random_device device;
  // Starts at 1 because 0 marks an account without a session.
  return std::uniform_int_distribution<int64_t>(1, std::numeric_limits<int64_t>::max())(device);
}

}  // namespace

struct TestServer::OwnTables {
  GameData Data;
  FestivalManager Festivals;
  WordChecker::WordList Words;
};

TestServer::TestServer(Tables tables, uint16_t port, std::filesystem::path ledger)
    : _listener(port), _ledger(std::move(ledger)), _issued{.LastUid = kFirstUid - 1} {
  // Without a ledger path or a readable file the numbers start afresh, the first uid being 1001. A
  // file that can be read but is no ledger makes the constructor throw.
  if (const auto text = _ledger.empty() ? std::nullopt : ReadFileText(_ledger)) _issued = ReadLedger(*text);
  const NetSettings& settings = G::NetSettings();
  First = {.AppCode = settings.AppCode, .SzId = settings.SzId, .CountryCode = settings.CountryCode};
  if (tables == Tables::Own) {
    _ownTables = std::make_unique<OwnTables>();
    // The loader fills whatever tables are installed, so it has to run while the server's own are.
    WithTables(LoadStarterTables);
  }
  AddAreas(*this);
}

TestServer::~TestServer() = default;

// The three objects must live until `work` returns. Calls may nest: a login inside `Poll` comes
// through here again when it creates an account.
void TestServer::WithTables(const std::function<void()>& work) {
  if (!_ownTables) return work();
  const Installed data(_ownTables->Data);
  const Installed festivals(_ownTables->Festivals);
  const Installed words(_ownTables->Words);
  work();
}

void TestServer::Poll() {
  WithTables([this] {
    while (auto link = _listener.Accept()) {
      // A link that is not wanted is destroyed at the next turn of the loop, which closes the
      // connection.
      if (AcceptsConnections) Greet(*_links.emplace_back(std::move(link)));
    }
    // Handling a packet may cut any link, even one still to come in this loop. That just empties
    // the link, and the erasing waits for `DropClosedLinks`, so the iteration stays valid.
    for (const auto& link : _links) {
      while (const auto packet = link->Receive()) {
        // Recorded before the silence check, so a test can see what a silent server was sent.
        Received.push_back(*packet);
        if (IsSilent) continue;
        packet->Type == PacketType::Request ? OnRequest(*link, *packet) : OnSimple(*link, *packet);
      }
    }
    DropClosedLinks();
    Polled();
    // Comes after the handlers and `Polled`, and before the flush, so that their changes leave in
    // the same poll.
    for (Account& account : _accounts) account.PushChanges();
    for (const auto& link : _links) link->Flush();
  });
}

void TestServer::DropClosedLinks() {
  // The signals wait until the erasing is over, so a listener sees `_links` whole and without the
  // closed ones. The session token is kept, which lets the player come back through `Bind`.
  std::vector<Account*> gone;
  std::erase_if(_links, [&](const auto& link) {
    if (!link->IsOpen() && link->User) gone.push_back(link->User);
    return !link->IsOpen();
  });
  for (Account* account : gone) Disconnected(*account);
}

void TestServer::Greet(Link& link) {
  if (IsSilent) return;
  PcFirst first = First;
  // Odd, so never 0, and different on every connection.
  const auto nextKey = [this] { return static_cast<int>(++_lastKey * 2654435761u) | 1; };
  first.WrapKey1 = nextKey();
  first.WrapKey2 = nextKey();
  first.ClockSyncData.SystemUtcNow = G::TimeSource().UtcNow();
  first.ClockSyncData.Scale = std::max(first.ClockSyncData.Scale, 1);
  // Must come before the keys are set: `Send` serializes at once, and the client learns the keys
  // from this very packet.
  link.Send({.Message = first});
  link.Serializer.SetSerializeWrapKey(first.WrapKey1);
  link.Serializer.SetDeserializeWrapKey(first.WrapKey2);
}

void TestServer::OnSimple(Link& link, const Packet& packet) {
  if (const auto* echo = packet.Message.As<PcIdleEcho>()) {
    // An echo of 7 is answered with -7. Zero and negative ones get no answer, so two ends cannot
    // echo each other forever.
    if (echo->Data > 0) link.Send({.Message = PcIdleEcho{-echo->Data}});
  } else if (const auto* bind = packet.Message.As<PqBindSession>()) {
    // Stands before the login check, since a returning client binds on a new link that has no user
    // yet.
    Bind(link, *bind);
  } else if (!link.User) {
    kLog.Warn("{} came before the login.", packet.Message.Name());
  } else if (packet.Message.As<PcLogout>()) {
    EndSession(*link.User);
  } else if (packet.Message.As<PcSendToRoom>()) {
    for (const AnyMessage& message : packet.AdditionalMessages) RoomMessage(*link.User, message);
  } else {
    // A one-way message has no reply to carry the changes, so they are pushed; the result code is
    // dropped.
    for (const AnyMessage& changes : RunHandler(*link.User, packet.Message).AdditionalMessages)
      link.User->Push(changes);
  }
}

void TestServer::OnRequest(Link& link, const Packet& packet) {
  // A client that repeats its last request, perhaps on a new link after `Bind`, gets the same
  // answer again and the handler does not run twice.
  if (link.User && link.User->LastReply && link.User->LastReply->RequestId == packet.RequestId) {
    return link.Send(*link.User->LastReply, ReplyDelaySeconds);
  }

  std::optional<Reply> reply = Reply{ResultCode::SessionNotFound};
  const RecordType* type = packet.Message.Type();
  // Entries of one type keep the order in which they were added, and `lower_bound` finds the
  // oldest. Scripted replies are thus used up first in, first out, and work before the login too.
  if (const auto scripted = _scripted.lower_bound(type); scripted != _scripted.end() && scripted->first == type) {
    reply = _scripted.extract(scripted).mapped();
  } else if (const auto* login = packet.Message.As<PqLogin>()) {
    reply = LogIn(link, *login);
  } else if (link.User) {
    // Earlier changes go out on their own first. Otherwise they would be mixed into this reply, or
    // lost when a refusal clears the tracker.
    link.User->PushChanges();
    reply = RunHandler(*link.User, packet.Message);
  }
  // An unanswered request is not remembered, so its repeat is handled like a new one.
  if (!reply) return;

  const Packet answer{PacketType::Reply, packet.RequestId, int(reply->Code), reply->Message, reply->AdditionalMessages};
  // `LogIn` has set the user by now, so the login's answer is kept for a repeat as well.
  if (link.User) link.User->LastReply = answer;
  link.Send(answer, ReplyDelaySeconds);
}

Reply TestServer::Serve(Account& account, const AnyMessage& request) {
  Reply reply = RunHandler(account, request);
  for (AnyMessage& change : reply.AdditionalMessages) account.Push(std::move(change));
  // Already pushed, so the caller must not get them a second time.
  reply.AdditionalMessages.clear();
  return reply;
}

Reply TestServer::RunHandler(Account& account, const AnyMessage& message) {
  const auto found = _handlers.find(message.Type());
  if (found == _handlers.end()) {
    kLog.Warn("Nothing handles {}.", message.Name());
    return {ResultCode::CommandNotFound};
  }
  // A copy, so that the function stays alive if the handler replaces itself through `On` while it
  // runs.
  const Handler handler = found->second;
  // Covers just the user context: what a handler does to other accounts, to an area's state or to
  // the account's other fields is not undone.
  const TrackableUserContext before = account.Uc;
  Reply reply;
  try {
    reply.Message = handler.Run(account, message);
    if (const AnyMessage changes = account.TakeChanges(handler.AnalyticsType)) reply.AdditionalMessages = {changes};
    return reply;
  } catch (const Refusal& refusal) {
    reply.Code = refusal.Code;
  } catch (const std::exception& error) {
    kLog.Warn("{} failed: {}", message.Name(), error.what());
    reply.Code = ResultCode::LogicFail;
  }
  account.Uc = before;
  // After the restore, so that nothing of the failed run goes out with the next push.
  account.Uc.Tracker()->Clear();
  return reply;
}

Account& TestServer::FindOrCreateAccount(const std::string& authToken) {
  const auto found = std::ranges::find(_accounts, authToken, &Account::AuthToken);
  if (found != _accounts.end()) return *found;

  // The accounts are in a list, so references to them, such as `Link::User`, hold while others are
  // added.
  Account& account = _accounts.emplace_back();
  account.Uid = Issue(&Issued::LastUid);
  account.AuthToken = authToken;
  WithTables([&] {
    UserData user = UserExtensions::MakeInitialUserData(fmt::format("Guest{}", account.Uid));
    user.Tag = fmt::format("T{}", account.Uid);
    user.RegisterTime = user.DayChangeTime = Clock::ServiceNow();
    account.Uc.User = user;
    UserExtensions::InitMainTeam(account.Uc, InitUser::Table().begin()->Deck);
    UserExtensions::UnlockStartingPlayerIcons(account.Uc);
    AccountCreated(account);
  });
  // Set last, so that filling a new account is not tracked as changes; the login sends the whole
  // context anyway.
  account.Uc.SetTracker(std::make_shared<TrackableUserContextTracker>());
  return account;
}

// Whatever is wrong with it, the message names the file, which is for the one who runs the server to look into.
TestServer::Issued TestServer::ReadLedger(const std::string& text) const {
  try {
    const Json kept = Json::Parse(text);
    const Json* lastUid = kept.IsObject() ? kept.Find("lastUid") : nullptr;
    const Json* lastSignUp = kept.IsObject() ? kept.Find("lastSignUp") : nullptr;
    if (!lastUid || !lastSignUp) throw std::runtime_error("it has no lastUid or no lastSignUp");
    // A ledger from before guild ids were kept has none.
    const Json* lastGuildId = kept.Find("lastGuildId");
    // A lower uid is raised to 1000, so the next one is 1001 at the least.
    const Issued issued{.LastUid = std::max(lastUid->AsInt(), kFirstUid - 1),
                        .LastSignUp = lastSignUp->AsInt(),
                        .LastGuildId = lastGuildId ? lastGuildId->AsInt() : 0};
    constexpr int kMost = std::numeric_limits<int>::max();
    // The largest int is refused because the increment in `Issue` would overflow.
    if (issued.LastUid == kMost || issued.LastSignUp < 0 || issued.LastSignUp == kMost || issued.LastGuildId < 0 ||
        issued.LastGuildId == kMost) {
      throw std::runtime_error("its numbers cannot go on");
    }
    return issued;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} is not a ledger: {}.", _ledger.string(), error.what()));
  }
}

int TestServer::NextSignUpNumber() { return Issue(&Issued::LastSignUp); }

int TestServer::NextGuildId() { return Issue(&Issued::LastGuildId); }

// On the disk before anybody is told, so that a crash cannot hand it out again.
int TestServer::Issue(int Issued::* last) {
  // Works on a copy that replaces `_issued` after the write, so if writing throws, the number does
  // not count as handed out. All three counters are written each time, since they share one file.
  Issued issued = _issued;
  const int number = ++(issued.*last);
  if (!_ledger.empty()) {
    const Json kept(Json::Object{
        {"lastUid", issued.LastUid}, {"lastSignUp", issued.LastSignUp}, {"lastGuildId", issued.LastGuildId}});
    WriteFileAtomically(_ledger, kept.Dump());
  }
  _issued = issued;
  return number;
}

Account* TestServer::FindAccount(int uid) {
  const auto found = std::ranges::find(_accounts, uid, &Account::Uid);
  return found == _accounts.end() ? nullptr : &*found;
}

Reply TestServer::LogIn(Link& link, const PqLogin& request) {
  if (request.AuthToken.value_or("").empty()) return {ResultCode::AuthenticationFail};
  // Taken before the lookup, which may add an account; a larger count afterwards means that it is
  // new.
  const size_t accountCount = _accounts.size();
  Account& account = FindOrCreateAccount(*request.AuthToken);
  // Must happen before the new link is attached, because ending the session closes whichever link
  // the account has. A second login on the same link kicks nobody.
  if (account.SessionToken != 0 && account.Link != &link) Kick(account, KickedReason::DoubleLogin);

  int64_t sessionToken = DrawSessionToken();
  while (std::ranges::find(_accounts, sessionToken, &Account::SessionToken) != _accounts.end()) {
    sessionToken = DrawSessionToken();
  }
  PrLogin reply{.SessionToken = sessionToken,
                .AuthId = std::to_string(account.Uid),
                .AuthName = account.Uc.User->Name,
                .Uid = account.Uid,
                .DynDataDigests = DynDataDigests,
                .IsCreated = _accounts.size() > accountCount};
  // Listeners may still change the account and the reply, so the context is serialized after them
  // and the token is read back from the reply.
  LoggingIn(account, reply);
  account.Uc.Tracker()->Clear();
  reply.UserContext = Protobuf::Serialize(account.Uc);
  reply.GuildContext = account.GuildContext;

  account.SessionToken = reply.SessionToken;
  account.Link = &link;
  link.User = &account;
  return {.Message = std::move(reply)};
}

void TestServer::Bind(Link& link, const PqBindSession& request) {
  const auto account = std::ranges::find(_accounts, request.SessionToken, &Account::SessionToken);
  // Zero has to be refused by itself, since the search would match any account that has no
  // session.
  if (request.SessionToken == 0 || account == _accounts.end()) {
    return link.Send({.Message = PcBindSession{ResultCode::BindNoSessionFail}});
  }
  if (account->Link) {
    // Cleared before the cut, so that `DropClosedLinks` does not report the same disconnection
    // again.
    account->Link->User = nullptr;
    account->Link->Cut();
    Disconnected(*account);
  }
  account->Link = &link;
  link.User = &*account;
  link.Send({.Message = PcBindSession{ResultCode::Ok, DynDataDigests}});
  // The list is emptied before the loop, so a push that lands in it again cannot disturb the
  // iteration. The bind's answer is queued ahead of them.
  for (const AnyMessage& message : std::exchange(account->MissedPushes, {})) account->Push(message);
  Reconnected(*account);
}

void TestServer::Kick(Account& account, KickedReason reason) {
  // Queued while the account still has its link; the link closes after it has been sent.
  account.Push(PcKickClient{reason});
  EndSession(account);
}

void TestServer::EndSession(Account& account) {
  if (const Ref<Link> link = std::exchange(account.Link, nullptr)) {
    // With no user left, the closing of this link raises no `Disconnected`; `LoggedOut` tells of
    // the end instead.
    link->User = nullptr;
    link->CloseAfterSending();
  }
  account.SessionToken = 0;
  account.LastReply.reset();
  account.MissedPushes.clear();
  LoggedOut(account);
}

HttpResponse TestServer::AnswerWeb(const HttpRequest& request) {
  const std::string path = PathOf(request.Url);
  // The routes are in descending order, so a longer prefix comes before a shorter one that it
  // starts with, and the most specific match wins: "/a/b/" is tried before "/a/".
  for (const auto& [prefix, handler] : _routes) {
    if (path.starts_with(prefix)) return handler(request, path.substr(prefix.size()));
  }
  return {.Status = 404};
}

}  // namespace velmor::server
