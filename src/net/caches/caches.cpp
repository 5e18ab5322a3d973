/*
 * Fills the caches of players and guilds from the server, and the player's own entries from the
 * account. Both digest caches share one path: EnsureDigests picks the ids worth asking for, and
 * ProcessFetch requests them and stores the records. A main team is a single request of its own.
 * The records go only into the cache; the operation just tells that the work is over.
 */
#include "net/caches/caches.h"

#include "net/caches/own_digests.h"
#include "net/requests/request_channel.h"
#include "net/requests/request_plan.h"
#include "net/session/session.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/user.h"

namespace velmor {
namespace {

constexpr size_t kIdsPerRequest = 100;

template <class Request, auto Records, class Cache>
// The task watches its first argument, which is Referable, as it would watch `this`.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task ProcessFetch(Cache& cache, std::vector<int> ids, OperationResultPtr<Done> result) {
  // The batches go out one after another: 250 ids make requests of 100, 100 and 50.
  for (size_t first = 0; first < ids.size(); first += kIdsPerRequest) {
    const auto batch = std::span(ids).subspan(first, std::min(kIdsPerRequest, ids.size() - first));
    const CallPtr call = G::ChannelSend(Request{{batch.begin(), batch.end()}});
    co_await call;
    // A call without the expected reply is passed over: the later batches still run, and the
    // result is Ok all the same.
    if (const auto* reply = call->As<typename Request::Reply>()) {
      for (const auto& record : reply->*Records) cache.Set(record);
    }
  }
  *result = {ResultCode::Ok, Done{}};
}

template <class Request, auto Records, class Cache>
Operation<> EnsureDigests(Cache& cache, const std::vector<int>& ids, bool isForceUpdate) {
  if (!G::Comm()) return {};
  std::vector<int> targets;
  std::set<int> seen;
  for (const int id : ids) {
    // The set drops repeated ids. With 7 already cached, {5, 0, 5, 7} becomes {5}, or {5, 7} when
    // forced.
    if (id > 0 && seen.insert(id).second && (isForceUpdate || !cache.Exist(id))) targets.push_back(id);
  }
  // Shared by the task, which writes it at its end, and the caller, so neither has to outlive the
  // other.
  const auto result = std::make_shared<OperationResult<Done>>();
  return {StartOperation(ProcessFetch<Request, Records>(cache, std::move(targets), result)), result};
}

}  // namespace

Operation<> UserDigestCache::Ensure(const std::vector<int>& uids, bool isForceUpdate) {
  return EnsureDigests<PqGetUserDigests, &PrGetUserDigests::UserDigestList>(*this, uids, isForceUpdate);
}

void UserDigestCache::EnsureSelf() { Set(MakeUserDigest(G::Uid(), G::Uc())); }

Operation<> GuildDigestCache::Ensure(const std::vector<int>& guildIds, bool isForceUpdate) {
  return EnsureDigests<PqGetGuildDigests, &PrGetGuildDigests::GuildList>(*this, guildIds, isForceUpdate);
}

Operation<> UserMainTeamCache::Ensure(int uid, bool isForceUpdate) {
  if (!G::Comm() || uid <= 0 || (!isForceUpdate && Exist(uid))) return {};
  return RequestPlan<>(PqGetUserMainTeam{uid})
      .SentOffline()
      .Quiet()
      .Read<PrGetUserMainTeam>([cache = Ref(this)](const PrGetUserMainTeam& reply) {
        // A reply may carry no team, and an older entry then stays.
        if (reply.UserMainTeam) cache->Set(*reply.UserMainTeam);
        return Done{};
      })
      .Start();
}

void UserMainTeamCache::EnsureSelf() {
  // Without a team to show, the entry made earlier is kept and not removed.
  if (const auto team = MakeUserMainTeam(G::Uid(), G::Uc())) Set(*team);
}

void EnsureOwnCacheEntries() {
  G::UserDigestCache().EnsureSelf();
  G::UserMainTeamCache().EnsureSelf();
}

}  // namespace velmor
