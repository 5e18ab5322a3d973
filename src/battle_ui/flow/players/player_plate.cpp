/*
 * Fills a plate with one player's data and returns the pictures that are still loading, so that a
 * caller can await them together with others. Texts and visibility are set at once. The layout
 * comes last, because FitNames reads whether the rating is showing.
 */
#include "battle_ui/flow/players/player_plate.h"

#include "core/text/strings.h"
#include "engine/canvas/graphics/label.h"
#include "model/player_state.h"
#include "protocol/room/battle_records.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"

namespace velmor {
namespace {

// Between the names and the plate's edge when there is no rating in between.
constexpr float kNamesEdgeMargin = 16;

}  // namespace

AsyncGroupHandle PlayerPlate::SetAsync(const PlayerTeamData& team, bool isRanked, IconSource icon) {
  AsyncGroupHandle pictures;
  if (icon == IconSource::IconId) {
    pictures.Add(LoadSpriteAsync(*Icon, ResourceCategoryType::IconPlayer, std::to_string(team.PlayerIconId)));
  } else {
    // The id decides which loader is used: the local player's icon needs only its icon id, another
    // player's is also given the Facebook id.
    pictures.Add(team.Id == G::Uid() ? LoadPlayerIconAsync(*Icon, team.PlayerIconId)
                                     : LoadOtherPlayerIconAsync(*Icon, team.PlayerIconId, team.FacebookUserId));
  }
  Nickname->Text = team.Nickname.value_or("");
  GuildName->Text = team.GuildName.value_or("");
  GuildName->SetActive(HasText(team.GuildName));

  // The default locale code and codes outside the enum have no flag to load, so both hide it.
  const bool hasFlag = isRanked && team.LocaleCode != LocaleCode{} && IsDefined(team.LocaleCode);
  Icon_Flag->SetActive(hasFlag);
  if (hasFlag) {
    pictures.Add(LoadSpriteAsync(*Icon_Flag, ResourceCategoryType::IconNationalFlag,
                                 std::string(GuildLocaleCodeHelper::ToLocaleName(team.LocaleCode))));
  }

  Rating->SetActive(isRanked && team.TierLevel > 0);
  Rating_Text->Text = Format("{0}", team.TierRating);
  if (Rating->ActiveSelf()) pictures.Add(SetTierAsync(team.TierLevel));
  FitNames();
  return pictures;
}

void PlayerPlate::FitNames() {
  // Kept from the first call only. A later call would otherwise take offsets that were already
  // widened for the template's own.
  if (!_namesBesideRating) _namesBesideRating = {Names->OffsetMin(), Names->OffsetMax()};
  auto [min, max] = *_namesBesideRating;
  if (!Rating->ActiveSelf()) {
    // A rating anchored at x = 0 frees the left side, so the left offset becomes 16; one anchored
    // at x = 1 makes the right offset -16. The other side keeps the template's value.
    const bool isRatingOnTheLeft = Rating->AnchorMin().x < 0.5f;
    (isRatingOnTheLeft ? min.x : max.x) = isRatingOnTheLeft ? kNamesEdgeMargin : -kNamesEdgeMargin;
  }
  Names->SetOffsets(min, max);
}

AsyncHandle PlayerPlate::SetTierAsync(int tierLevel) {
  return LoadSpriteAsync(*Rating_Icon, ResourceCategoryType::IconTier,
                         IconTierExtension::IconTierResourceName(tierLevel));
}

}  // namespace velmor
