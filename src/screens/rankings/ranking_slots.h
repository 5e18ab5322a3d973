// A row of the rankings: the place, with a medal for the first three, and who holds it. A tap on a player opens their
// profile, on a guild its details. The player's own row and guild stand out.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "model/digests.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;
class Label;

struct RankingUserSlotAccessor {
  Ref<Image> RankingIcon, Icon, Flag, Rating_Icon, Frame;
  Ref<Label> RankingText, Name, GuildName, Rating_Text;
  Ref<Node> Rating;
  VELMOR_ACCESSOR(RankingUserSlotAccessor, RankingIcon, Icon, Flag, Rating_Icon, Frame, RankingText, Name, GuildName,
                  Rating_Text, Rating)
};

class RankingUserSlot : public Component {
 public:
  VELMOR_COMPONENT(RankingUserSlot, Component, Accessor, OnSlotClicked)

  RankingUserSlotAccessor Accessor;

  // Without a digest the player is shown as unknown.
  AsyncGroupHandle SetAsync(int uid, int rank, const std::optional<UserDigestData>& userData);

 private:
  void OnSlotClicked();

  int _uid = 0;
};

struct RankingGuildSlotAccessor {
  Ref<Image> RankingIcon, Icon, Flag, Frame;
  Ref<Label> RankingText, Name, LeaderName, MemberCount_ValueText, MemberCount_MaxText, Rating_Text;
  Ref<Node> MemberCount, Rating;
  VELMOR_ACCESSOR(RankingGuildSlotAccessor, RankingIcon, Icon, Flag, Frame, RankingText, Name, LeaderName,
                  MemberCount_ValueText, MemberCount_MaxText, Rating_Text, MemberCount, Rating)
};

class RankingGuildSlot : public Component {
 public:
  VELMOR_COMPONENT(RankingGuildSlot, Component, Accessor, OnSlotClicked)

  RankingGuildSlotAccessor Accessor;

  AsyncGroupHandle SetAsync(int guildId, int rank, const std::optional<GuildDigestData>& guildData);

 private:
  void OnSlotClicked();

  int _guildId = 0;
};

}  // namespace velmor
