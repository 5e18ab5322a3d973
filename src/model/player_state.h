// The signed-in player: their id, their account and their guild. A new login replaces the content of the two contexts
// and not the objects, so a reference to either stays good.
#pragma once

#include "core/service.h"
#include "model/guild/guild_context.h"
#include "model/user/user_context_snapshot.h"

namespace velmor {

// A change set that has been applied, and the values from before it.
struct AppliedUserChange {
  TrackableUserContextTracker Tracker;
  UserContextSnapshot Before;
};

struct AppliedGuildChange {
  TrackableGuildContextTracker Tracker;
  GuildContextSnapshot Before;
};

// Whatever takes bytes throws SerializationError when they do not decode, and then nothing has changed.
class PlayerState {
 public:
  int Uid = 0;

  bool HasUser() const { return _hasUser; }
  // Throws std::logic_error before a login.
  TrackableUserContext& User();
  // Empty, with a `GuildId` of 0, when the server has sent none.
  TrackableGuildContext& Guild() { return _guild; }

  // No change set is attached afterwards.
  void SetUser(const TrackableUserContext& user);
  // No bytes leave no user, or an empty guild.
  void ApplyUserContextSnapshot(const std::optional<Bytes>& snapshot);
  void ApplyGuildContextSnapshot(const std::optional<Bytes>& snapshot);
  // These raise no events; see model/events.
  AppliedUserChange ApplyUserChange(std::span<const uint8_t> changeData);
  AppliedGuildChange ApplyGuildChange(std::span<const uint8_t> changeData);

 private:
  bool _hasUser = false;
  TrackableUserContext _user;
  TrackableGuildContext _guild;
};

namespace G {

inline PlayerState& Player() { return Installed<PlayerState>::Get(); }
inline int Uid() { return Player().Uid; }
inline bool HasUc() { return Installed<PlayerState>::Find() && Player().HasUser(); }
inline TrackableUserContext& Uc() { return Player().User(); }
inline TrackableGuildContext& Gc() { return Player().Guild(); }

}  // namespace G
}  // namespace velmor
