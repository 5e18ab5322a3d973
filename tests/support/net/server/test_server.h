// A stand-in for the game server, all in memory, that speaks the real protocol over loopback sockets. It runs on the
// caller's thread and moves only in `Poll`. This class keeps the sessions; what requests do is in areas/, one file to a
// topic. docs/net.md shows how to script it and how to add an area.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <typeindex>

#include "core/events/signal.h"
#include "engine/system/http.h"
#include "protocol/messages/account.h"
#include "protocol/messages/session.h"
#include "support/net/server/account.h"

namespace velmor::server {

// Ends a handler with that code, and takes back what it did to the requester's account.
struct Refusal {
  ResultCode Code;
};

inline void Require(bool condition, ResultCode code) {
  if (!condition) throw Refusal{code};
}
inline void Require(ResultCode check) { Require(check == ResultCode::Ok, check); }

// The server's tables: its own copy of the starter's, or whichever the test has installed.
enum class Tables { Own, Installed };

class TestServer : public Referable {
 public:
  // Games on `port`, any free one for 0. A server started again with the same `ledger` file hands out none of the uids,
  // sign-up numbers and guild ids that it handed out before, so that no game still running mistakes a new player or
  // guild for one it knew; without a file the numbers start again at each start.
  explicit TestServer(Tables tables = Tables::Own, uint16_t port = 0, std::filesystem::path ledger = {});
  ~TestServer();

  void Poll();
  uint16_t Port() const { return _listener.Port(); }
  // A number for a guest who signs up, never the same twice; and so for a guild.
  int NextSignUpNumber();
  int NextGuildId();

  // Accounts

  // The token may be new.
  Account& FindOrCreateAccount(const std::string& authToken);
  // Null when there is none.
  Account* FindAccount(int uid);
  std::list<Account>& Accounts() { return _accounts; }
  // Runs `work` on the server's tables, as everything inside `Poll` does.
  void WithTables(const std::function<void()>& work);
  void Kick(Account& account, KickedReason reason);
  // Handles a request as if that player's client had sent it, for a player whom a test plays without a client. What
  // it changes of them is pushed to them, like any change that they did not ask for.
  Reply Serve(Account& account, const AnyMessage& request);

  // Areas

  // `handler(Account&, const Request&)` gives the reply's body or nothing, and refuses through `Require`. It replaces
  // the one before it. One-way messages have handlers too; the content of a room's envelope comes to `RoomMessage`.
  template <RecordClass Request, class Handler>
  void On(Handler handler, ResourceAnalyticsType analyticsType = {}) {
    const auto erased = [handler](Account& account, const AnyMessage& message) -> AnyMessage {
      if constexpr (std::is_void_v<std::invoke_result_t<Handler, Account&, const Request&>>) {
        handler(account, *message.As<Request>());
        return {};
      } else {
        return handler(account, *message.As<Request>());
      }
    };
    _handlers[&Request::kRecordType] = {erased, analyticsType};
  }
  // For every address whose path starts like this. The handler gets the rest of the path.
  using WebHandler = std::function<HttpResponse(const HttpRequest&, const std::string& rest)>;
  void OnWeb(std::string pathPrefix, WebHandler handler) { _routes[std::move(pathPrefix)] = std::move(handler); }
  HttpResponse AnswerWeb(const HttpRequest& request);

  // What an area remembers; made on first use.
  template <class T>
  T& State() {
    std::shared_ptr<void>& state = _states[typeid(T)];
    if (!state) state = std::make_shared<T>();
    return *static_cast<T*>(state.get());
  }

  Signal<Account&> AccountCreated;
  Signal<Account&, PrLogin&> LoggingIn;
  Signal<Account&> Disconnected;
  Signal<Account&> Reconnected;
  Signal<Account&> LoggedOut;
  Signal<Account&, const AnyMessage&> RoomMessage;
  Signal<> Polled;

  // Scripting

  // What the configuration calls this server's web side.
  std::string BaseUrl = "http://127.0.0.1:5015";
  // Sent to each new connection, with the clock and the keys filled in.
  PcFirst First;
  bool AcceptsConnections = true;
  // Accepts and reads, and says nothing at all.
  bool IsSilent = false;
  double ReplyDelaySeconds = 0;
  std::vector<DynDataDigest> DynDataDigests;

  // Answers the next request of that class without running its handler; with no reply, leaves it unanswered.
  template <RecordClass Request>
  void ReplyNext(std::optional<Reply> reply) {
    _scripted.emplace(&Request::kRecordType, std::move(reply));
  }
  template <RecordClass Request>
  void RefuseNext(ResultCode code) {
    ReplyNext<Request>(Reply{code});
  }

  // Every packet that has come in, repeats included.
  std::vector<Packet> Received;
  template <RecordClass Message>
  std::vector<Message> ReceivedOf() const {
    std::vector<Message> messages;
    for (const Packet& packet : Received) {
      if (const auto* message = packet.Message.As<Message>()) messages.push_back(*message);
    }
    return messages;
  }
  // The open connections, oldest first.
  const std::vector<std::unique_ptr<Link>>& Links() const { return _links; }

 private:
  struct Handler {
    std::function<AnyMessage(Account&, const AnyMessage&)> Run;
    ResourceAnalyticsType AnalyticsType;
  };
  struct OwnTables;

  void Greet(Link& link);
  void OnSimple(Link& link, const Packet& packet);
  void OnRequest(Link& link, const Packet& packet);
  Reply RunHandler(Account& account, const AnyMessage& message);
  Reply LogIn(Link& link, const PqLogin& request);
  void Bind(Link& link, const PqBindSession& request);
  void EndSession(Account& account);
  void DropClosedLinks();

  // What has been handed out, kept in the ledger file at each change.
  struct Issued {
    int LastUid;
    int LastSignUp = 0;
    int LastGuildId = 0;
  };
  Issued ReadLedger(const std::string& text) const;
  // The number after the last of that kind.
  int Issue(int Issued::* last);

  std::unique_ptr<OwnTables> _ownTables;
  Listener _listener;
  std::filesystem::path _ledger;
  Issued _issued;
  std::vector<std::unique_ptr<Link>> _links;
  std::list<Account> _accounts;
  uint32_t _lastKey = 0;
  std::map<const RecordType*, Handler> _handlers;
  std::map<std::string, WebHandler, std::greater<>> _routes;
  std::multimap<const RecordType*, std::optional<Reply>> _scripted;
  std::map<std::type_index, std::shared_ptr<void>> _states;
};

}  // namespace velmor::server
