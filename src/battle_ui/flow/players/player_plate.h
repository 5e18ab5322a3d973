// Who played one side of a battle: icon, flag, name, guild, tier and rating. Every screen before and after a battle
// includes the template "UiTemplateCommon/PlayerPlate" for that.
#pragma once

#include "engine/scene/component.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;
class Label;
struct PlayerTeamData;

class PlayerPlate : public Component {
 public:
  VELMOR_COMPONENT(PlayerPlate, Component, Icon, Icon_Flag, Nickname, GuildName, Rating, Rating_Icon, Rating_Text)

  Ref<Image> Icon, Icon_Flag, Rating_Icon;
  Ref<Label> Nickname, GuildName, Rating_Text;
  Ref<Node> Rating;

  // Without `isRanked` it shows neither the rating nor the flag.
  AsyncGroupHandle SetAsync(const PlayerTeamData& team, bool isRanked = true);
  AsyncHandle SetTierAsync(int tierLevel);
};

}  // namespace velmor
