#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/units.h"
#include "data/tables/table_row.h"

namespace velmor {

VELMOR_ENUM(BoosterCategory, int, None, StatusBooster, ShieldHpRateBooster, ShieldHpAmountBooster, FreeSpellBooster,
            SpellAbilityBooster, ExpBooster, LvBooster, SpellToNextSpawnChampionBooster, ChampionSpawnCoolTimeBooster,
            HonorBuildingBooster, DiscountSpellWithoutDrawBooster, ImmediateChampionSpawnableBooster,
            ImmediateChargeSpellManaBooster, RecoverHpAllyUnitsBooster);

VELMOR_ENUM(BoosterType, int, None, Phase);

// Stands in for std::vector<bool>, which a record cannot hold.
template <>
struct Converter<std::deque<bool>> {
  static Json ToJson(const std::deque<bool>& list);
  static std::deque<bool> FromJson(const Json& json);
};

struct BoosterSpec {
  VELMOR_RECORD(BoosterSpec);

  BoosterCategory Category{};
  std::vector<StatusType> StatusTypes;
  UnitObjectTypeFlag TargetFlag{};
  bool ApplyRespawnUnit = false;  // Units that spawn later get it too.
  std::vector<float> Values;      // One per stat, or the category's parameters.
  std::deque<bool> IsRateStatus;  // Per value: a fraction, not an amount.
  velmor::BoosterType BoosterType{};
  float DurationSeconds = 0;
};

// A benefit that a summoner gives its side when the battle reaches a phase.
struct Booster : TableRow<Booster> {
  VELMOR_RECORD(Booster);

  int Id = 0;
  std::string Name;
  std::string Description;
  bool IsRecommended = false;
  bool IsShow = false;
  uint8_t RequiredUserLevel = 0;
  velmor::BoosterSpec BoosterSpec;

  // The description, with the booster's first value in its place {0}.
  std::string GetDescription() const;
};

// Every kind of booster is announced with the same sound.
std::string_view GetBoosterNoticeSfxSound(BoosterCategory category);

}  // namespace velmor
