/*
 * Lists the fields of user, tier and phase levels and derives the highest user and tier level from
 * the number of rows. Both results are cached, and each type's SetDirty forgets its own. User
 * levels are counted as an int, while tiers go through LevelCountOf and have to fit a byte.
 */
#include "data/rows/levels.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/entity_id.h"
#include "data/tables/table_cache.h"

namespace velmor {
namespace {

constinit TableCache<UserLevel, int> userMaxLevel;
constinit TableCache<TierLevel, uint8_t> tierMaxLevel;

}  // namespace

VELMOR_FIELDS(UserLevel, (Id, EidCategory{EidHelper::Category::UserLevel}), Level, RequiredExp);

VELMOR_FIELDS(TierLevel, (Id, EidCategory{EidHelper::Category::TierLevel}), Level, Name, RequiredRating, DegradeRating,
              PvpRewardGold, VsUserMatchingTryCount, MapTemplateNames, MapName);

VELMOR_FIELDS(PhaseLevel, (Id, EidCategory{EidHelper::Category::PhaseLevel}), NoticeTitle, NoticeDescription);

uint8_t LevelCountOf(const ITessary<int>& table) {
  // Without this check the cast below would wrap: 256 rows would become 0 and 257 would become 1.
  // A table of exactly 255 rows still passes.
  if (table.Count() > UINT8_MAX)
    throw std::length_error(fmt::format("{} has more levels than a byte holds", table.ValueType().Name));
  return static_cast<uint8_t>(table.Count());
}

int UserLevel::MaxLevel() {
  return userMaxLevel.Get([] { return Table().Count(); });
}

void UserLevel::SetDirty() { userMaxLevel.Forget(); }

uint8_t TierLevel::MaxLevel() {
  return tierMaxLevel.Get([] { return LevelCountOf(Table()); });
}

void TierLevel::SetDirty() { tierMaxLevel.Forget(); }

}  // namespace velmor
