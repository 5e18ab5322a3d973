// A box of the guild's panel of open requests: somebody asks to join, asks for a card, or calls for a friendly battle.
// Each kind has its template and its class; the panel makes them and leaves the filling to them.
#pragma once

#include <variant>

#include "core/time/date_time.h"
#include "engine/scene/component.h"
#include "model/guild/guild_records.h"

namespace velmor {

using GuildRequestData = std::variant<GuildJoinRequest, GuildDonationRequest, GuildFriendlyBattleRequest>;

class GuildRequestBox : public Component {
 public:
  // Fills the box from its request, waiting for what it must fetch first. It ends with the box.
  virtual Task SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) = 0;
};

}  // namespace velmor
