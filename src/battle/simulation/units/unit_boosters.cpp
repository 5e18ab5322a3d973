/*
 * Builds buffs out of booster data and puts them on a unit, which is its own source.
 * `ApplyUnitBooster` sorts by category: status boosters go to `AddStatusBooster`, the two shield
 * kinds become a shield buff. Free spells are given to the team's unit directly.
 */
#include "battle/simulation/units/unit_boosters.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/simulation/units/kinds/unit_team.h"
#include "battle/skills/descriptions/buff_description.h"
#include "data/rows/booster.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

// It lasts for the whole battle.
std::shared_ptr<BehaviourDescBuff> MakeBuff(std::string name, BuffCategory category) {
  auto buff = std::make_shared<BehaviourDescBuff>();
  buff->Name = std::move(name);
  buff->Category = category;
  buff->DurationSeconds = static_cast<float>(GameRule::Data().GameTimeOutSeconds);
  buff->MaximumStackCount = 1;
  return buff;
}

void Grant(UnitObject& unit, std::shared_ptr<BehaviourDescBuff> buff) {
  unit.Conditions.AddBuff(std::move(buff), unit, SkillActionType::Booster, kNoId);
}

}  // namespace

void ApplyUnitBooster(UnitObject& unit, int boosterId, const BoosterSpec& booster) {
  // The shield branches read `Values.front()`, so an empty list has to stop here.
  if (!IsBelongTo(unit.UnitObjectType, booster.TargetFlag) || booster.Values.empty()) return;
  if (booster.Category == BoosterCategory::StatusBooster) return AddStatusBooster(unit, boosterId, booster);

  // The id is part of the name, so two boosters of one category make buffs with different names.
  const auto shield = MakeBuff(fmt::format("{}{}", boosterId, EnumName(booster.Category)), BuffCategory::ShieldHp);
  if (booster.Category == BoosterCategory::ShieldHpRateBooster) {
    shield->AmountStatusFactors = {{StatusType::MaxHp, booster.Values.front(), true}};
  } else if (booster.Category == BoosterCategory::ShieldHpAmountBooster) {
    shield->Amount = ToInt(booster.Values.front());
  } else {
    return;
  }
  Grant(unit, shield);
}

void AddStatusBooster(UnitObject& unit, int boosterId, const BoosterSpec& booster) {
  const size_t count = booster.StatusTypes.size();
  // Checked here as well, since this can be called directly and the fallback below reads the first
  // entry.
  if (count == 0 || booster.Values.empty() || booster.IsRateStatus.empty()) return;
  const auto buff = MakeBuff(fmt::format("{}StatusBooster", boosterId), BuffCategory::Normal);
  // Replaces the whole-battle duration that `MakeBuff` has set.
  buff->DurationSeconds = booster.DurationSeconds;
  for (size_t i = 0; i < count; ++i) {
    // A list that does not have an entry for every status gives its first to all.
    const auto entryOf = [&](const auto& list) { return list[list.size() == count ? i : 0]; };
    // With three statuses, three values are matched one to one, while one or two values give the
    // first to all three.
    buff->StatusChangeDatas.push_back({booster.StatusTypes[i], entryOf(booster.Values), entryOf(booster.IsRateStatus)});
  }
  // Has to be read before the buff is granted. If the maximum goes from 1000 to 1200, the unit is
  // healed by 200, and an unchanged maximum heals by 0, which `UpdateHp` ignores.
  const float oldMaxHp = unit.GetStatusValue(StatusType::MaxHp);
  Grant(unit, buff);
  unit.Health.Heal(FloorToInt(unit.GetStatusValue(StatusType::MaxHp) - oldMaxHp));
}

void AddFreeSpellBooster(UnitTeam& team, int count) {
  const auto buff = MakeBuff("PermanentFreeSpell", BuffCategory::FreeSpell);
  // Here the amount is a number of spells, not of hit points.
  buff->Amount = count;
  Grant(team, buff);
}

}  // namespace velmor
