// The one way into the mailbox.
#pragma once

#include "model/user/user_context.h"

namespace velmor::UserExtensions {

struct GainedPost {
  int PostId;
  bool IsAccepted;
};

// Fills in the times that the post leaves unset. A full mailbox refuses a player's post, which still uses up its id,
// and never one from the game.
GainedPost GainPost(TrackableUserContext& uc, UserPost post);

}  // namespace velmor::UserExtensions
