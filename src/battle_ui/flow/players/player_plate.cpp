#include "battle_ui/flow/players/player_plate.h"

#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "protocol/room/battle_records.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"

namespace velmor {

AsyncGroupHandle PlayerPlate::SetAsync(const PlayerTeamData& team, bool isRanked) {
  AsyncGroupHandle pictures;
  pictures.Add(team.Id == G::Uid() ? LoadPlayerIconAsync(*Icon, team.PlayerIconId)
                                   : LoadOtherPlayerIconAsync(*Icon, team.PlayerIconId, team.FacebookUserId));
  Nickname->Text = team.Nickname;
  GuildName->Text = team.GuildName;
  GuildName->SetActive(!team.GuildName.empty());

  const bool hasFlag = isRanked && team.LocaleCode != LocaleCode{} && IsDefined(team.LocaleCode);
  Icon_Flag->SetActive(hasFlag);
  if (hasFlag) {
    pictures.Add(LoadSpriteAsync(*Icon_Flag, ResourceCategoryType::IconNationalFlag,
                                 std::string(GuildLocaleCodeHelper::ToLocaleName(team.LocaleCode))));
  }

  Rating->SetActive(isRanked && team.TierLevel > 0);
  Rating_Text->Text = Format("{0}", team.TierRating);
  if (Rating->ActiveSelf()) pictures.Add(SetTierAsync(team.TierLevel));
  return pictures;
}

AsyncHandle PlayerPlate::SetTierAsync(int tierLevel) {
  return LoadSpriteAsync(*Rating_Icon, ResourceCategoryType::IconTier,
                         IconTierExtension::IconTierResourceName(tierLevel));
}

}  // namespace velmor
