/*
 * Keeps the account and guild contexts up to date from encoded snapshots and change sets. Bytes
 * are decoded into a separate object before the held context is touched, so a decoding failure
 * leaves it as it was.
 */
#include "model/player_state.h"

#include "core/records/protobuf.h"

namespace velmor {
namespace {

// Only a missing snapshot gives a default context; one that is present but has no bytes still goes
// through the decoder.
template <class Context>
Context DecodeSnapshot(const std::optional<Bytes>& snapshot) {
  return snapshot ? Protobuf::Deserialize<Context>(*snapshot) : Context();
}

}  // namespace

TrackableUserContext& PlayerState::User() {
  if (!_hasUser) throw std::logic_error("Nobody is signed in.");
  return _user;
}

void PlayerState::SetUser(const TrackableUserContext& user) {
  // Detached before the content is replaced, so that the new account is not written with the old
  // change set attached.
  _user.SetTracker(nullptr);
  _user = user;
  _hasUser = true;
}

void PlayerState::ApplyUserContextSnapshot(const std::optional<Bytes>& snapshot) {
  SetUser(DecodeSnapshot<TrackableUserContext>(snapshot));
  // `SetUser` has just marked a user as present, so this must come after it to undo that when
  // there was no snapshot.
  _hasUser = snapshot.has_value();
}

void PlayerState::ApplyGuildContextSnapshot(const std::optional<Bytes>& snapshot) {
  _guild = DecodeSnapshot<TrackableGuildContext>(snapshot);
}

AppliedUserChange PlayerState::ApplyUserChange(std::span<const uint8_t> changeData) {
  AppliedUserChange change;
  Protobuf::Read(changeData, ValueOf(change.Tracker));
  // Has to come before `ApplyTo`, which overwrites the old values. `User()` throws here if nobody
  // is signed in, before anything is applied.
  change.Before = UserExtensions::GetUserContextSnapshot(User(), change.Tracker);
  change.Tracker.ApplyTo(User());
  return change;
}

AppliedGuildChange PlayerState::ApplyGuildChange(std::span<const uint8_t> changeData) {
  AppliedGuildChange change;
  Protobuf::Read(changeData, ValueOf(change.Tracker));
  change.Before = GuildExtensions::GetGuildContextSnapshot(_guild, change.Tracker);
  change.Tracker.ApplyTo(_guild);
  return change;
}

}  // namespace velmor
