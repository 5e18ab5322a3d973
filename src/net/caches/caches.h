// Other players and guilds by id. A screen awaits `Ensure` for the ids that it is about to show, and then reads each
// with `Get`, which gives nothing for what could not be fetched. Fetching fails quietly, does nothing offline, and goes
// on when the screen has gone.
#pragma once

#include <optional>
#include <vector>

#include "core/collections/least_recently_used_cache.h"
#include "core/ref.h"
#include "core/service.h"
#include "model/digests.h"
#include "net/requests/operation.h"

namespace velmor {

template <class Data, int Data::* Id>
class RecordCache : public Referable {
 public:
  explicit RecordCache(int capacity) : _dataMap(capacity) {}

  std::optional<Data> Get(int id) {
    const Data* data = _dataMap.TryGetValue(id);
    return data ? std::optional(*data) : std::nullopt;
  }
  bool Exist(int id) { return _dataMap.TryGetValue(id) != nullptr; }
  void Set(const Data& data) { _dataMap.Set(data.*Id, data); }
  void Clear() { _dataMap.Clear(); }

 private:
  LeastRecentlyUsedCache<int, Data> _dataMap;
};

class UserDigestCache : public RecordCache<UserDigestData, &UserDigestData::Uid> {
 public:
  UserDigestCache() : RecordCache(1024) {}

  // Ids below 1 are skipped, and so are those already here unless forced.
  Operation<> Ensure(const std::vector<int>& uids, bool isForceUpdate = false);
  Operation<> Ensure(int uid, bool isForceUpdate = false) { return Ensure(std::vector{uid}, isForceUpdate); }
  // Runs after every change of the user, so the player's own entry needs no request.
  void EnsureSelf();
};

class GuildDigestCache : public RecordCache<GuildDigestData, &GuildDigestData::GuildId> {
 public:
  GuildDigestCache() : RecordCache(1024) {}

  Operation<> Ensure(const std::vector<int>& guildIds, bool isForceUpdate = false);
  Operation<> Ensure(int guildId, bool isForceUpdate = false) { return Ensure(std::vector{guildId}, isForceUpdate); }
};

class UserMainTeamCache : public RecordCache<UserMainTeamData, &UserMainTeamData::Uid> {
 public:
  UserMainTeamCache() : RecordCache(128) {}

  Operation<> Ensure(int uid, bool isForceUpdate = false);
  void EnsureSelf();
};

// Both of the player's own entries, made here from the account: after a login, a save and every change of the user.
void EnsureOwnCacheEntries();

namespace G {
inline velmor::UserDigestCache& UserDigestCache() { return Installed<velmor::UserDigestCache>::Get(); }
inline velmor::GuildDigestCache& GuildDigestCache() { return Installed<velmor::GuildDigestCache>::Get(); }
inline velmor::UserMainTeamCache& UserMainTeamCache() { return Installed<velmor::UserMainTeamCache>::Get(); }
}  // namespace G

}  // namespace velmor
