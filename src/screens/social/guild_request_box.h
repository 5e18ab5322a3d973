// A box of the guild's panel of open requests: somebody asks to join, asks for a card, or calls for a friendly battle.
// Each kind has its template and its class; the panel makes them and leaves the filling to them. Every box says who
// asked and how long ago, and follows their renaming while it is shown.
#pragma once

#include <string>
#include <variant>

#include "core/time/date_time.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/component.h"
#include "model/guild/guild_records.h"

namespace velmor {

using GuildRequestData = std::variant<GuildJoinRequest, GuildDonationRequest, GuildFriendlyBattleRequest>;

class GuildRequestBox : public Component {
 public:
  VELMOR_COMPONENT(GuildRequestBox, Component, Title, Time)

  Ref<Label> Title, Time;

  // Fills the box from its request, waiting for what it must fetch first. It ends with the box.
  virtual Task SetAsync(GuildRequestData request, TimeSpan timeSpanFromReceivedTime) = 0;

  int RequesterUid() const { return _requesterUid; }

 protected:
  // Waits for the requester's digest, then writes the title, whose {0} is their name, and the time since they asked.
  Task ProcessShowRequester(int requesterUid, std::string titleKey, TimeSpan timeSpanFromReceivedTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTitle(const std::string& name);

  int _requesterUid = 0;
  std::string _titleKey;
};

}  // namespace velmor
