// Who played one side of a battle: icon, flag, name, guild, tier and rating. Every screen before and after a battle
// includes the template "UiTemplateCommon/PlayerPlate" for that.
#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "resources/async_handle.h"

namespace velmor {

class Image;
class Label;
struct PlayerTeamData;

class PlayerPlate : public Component {
 public:
  VELMOR_COMPONENT(PlayerPlate, Component, Icon, Icon_Flag, Names, Nickname, GuildName, Rating, Rating_Icon,
                   Rating_Text)

  Ref<Image> Icon, Icon_Flag, Rating_Icon;
  Ref<Node> Names;
  Ref<Label> Nickname, GuildName, Rating_Text;
  Ref<Node> Rating;

  // Where the icon's picture comes from: the player's own or another player's, which may be a social network's picture,
  // or only the picture of the icon's id.
  enum class IconSource { Player, IconId };

  // Without `isRanked` it shows neither the rating nor the flag.
  AsyncGroupHandle SetAsync(const PlayerTeamData& team, bool isRanked = true, IconSource icon = IconSource::Player);
  AsyncHandle SetTierAsync(int tierLevel);

 private:
  // The names keep clear of the rating while it shows, and take its room when it does not: a long name, such as a
  // campaign stage's, then needs to shrink less.
  void FitNames();

  // The names' box as the template lays it out, beside the rating.
  std::optional<std::pair<Vec2, Vec2>> _namesBesideRating;
};

}  // namespace velmor
