/*
 * Turns a locale, a tier level or a guild icon index into a name or a picture, checking each value
 * before it is used. Pictures go through LoadSpriteAsync, but an unknown tier has none, so its
 * image is cleared instead.
 */
#include "ui/display/emblems.h"

#include "data/rows/levels.h"
#include "data/rules/game_rule.h"
#include "ui/display/images.h"
#include "ui/display/tier_pictures.h"

namespace velmor {

std::string CountryName(LocaleCode locale) {
  return std::string(GuildLocaleCodeHelper::ToLocaleName(IsDefined(locale) ? locale : LocaleCode::None));
}

AsyncHandle LoadFlagAsync(Image& image, LocaleCode locale) {
  return LoadSpriteAsync(image, ResourceCategoryType::IconNationalFlag, CountryName(locale));
}

std::string TierName(int tierLevel) {
  const TierLevel* tier = TierLevel::FindTierLevel(tierLevel);
  return tier ? tier->Name : std::string();
}

AsyncHandle LoadTierIconAsync(Image& image, int tierLevel) {
  if (TierLevel::FindTierLevel(tierLevel)) {
    return LoadSpriteAsync(image, ResourceCategoryType::IconTier, IconTierExtension::IconTierResourceName(tierLevel));
  }
  // Clearing also stops an earlier load, which could otherwise still fill the image. The handle is
  // already complete, so nobody waits on it.
  ClearSprite(image);
  return AsyncHandle().Complete();
}

AsyncHandle LoadGuildIconAsync(Image& image, std::optional<int> iconIndex) {
  // The index counts from 0: with 30 icons, 29 gives "Guild_29" and 30 the empty emblem.
  const bool isKnown = iconIndex && *iconIndex >= 0 && *iconIndex < GameRule::Data().GuildIconCount;
  return LoadSpriteAsync(image, ResourceCategoryType::IconGuild,
                         isKnown ? Format("Guild_{0}", *iconIndex) : "Guild_Empty");
}

}  // namespace velmor
