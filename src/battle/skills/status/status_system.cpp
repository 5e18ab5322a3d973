/*
 * Works out a unit's fighting numbers and keeps the finished results for reading. The constructor
 * folds level and runes into the base; later, grades, modifiers and polymorphs change one of the
 * inputs and call Update, which recalculates the status from all of them, stores it and informs
 * the listener. An input must therefore have its new value before Update runs. No result is built
 * on the previous one, so rounding errors do not pile up as buffs come and go.
 */
#include "battle/skills/status/status_system.h"

#include <algorithm>
#include <ranges>

#include "core/log.h"
#include "core/math/numeric.h"
#include "data/rows/rune.h"
#include "data/rules/game_rule.h"

namespace velmor {
namespace {

constexpr Logger kLog("StatusSystem");

float ValueOrZero(const StatusValues& values, StatusType type) {
  const auto found = values.find(type);
  return found == values.end() ? 0 : found->second;
}

}  // namespace

float GetUnitStatus(const Unit& row, StatusType type, int level) {
  // Level 1 is the plain row: 100 with 10 per level gives 120 at level 3.
  return ValueOrZero(row.Status, type) + static_cast<float>(std::max(level - 1, 0)) * GetUnitStatusPerLevel(row, type);
}

float GetUnitStatusPerLevel(const Unit& row, StatusType type) { return ValueOrZero(row.StatusPerLevel, type); }

StatusSystem::StatusSystem(const Unit& row, UnitObjectType kind, int cardLevel, std::span<const int> runeIds,
                           OnStatusChanged onStatusChanged)
    : StatusSystem(row.Status, row.StatusPerLevel, kind, cardLevel, runeIds, std::move(onStatusChanged)) {}

StatusSystem::StatusSystem(const StatusValues& status, const StatusValues& statusPerLevel, UnitObjectType kind,
                           int cardLevel, std::span<const int> runeIds, OnStatusChanged onStatusChanged)
    : _onStatusChanged(std::move(onStatusChanged)) {
  Values runeValues{};
  Values runeRates{};
  for (const int runeId : runeIds) {
    for (const ApplyStatusByRune& bonus : Rune::Table()[runeId].ApplyStatus) {
      if (!IsBelongTo(kind, bonus.TargetFlag)) continue;
      (bonus.IsRate ? runeRates : runeValues).at(Index(bonus.StatusType)) += bonus.Value;
    }
  }

  const auto levelsGained = static_cast<float>(cardLevel - 1);
  for (size_t i = 0; i < _base.size(); ++i) {
    const auto type = static_cast<StatusType>(i);
    const float atLevel = ValueOrZero(status, type) + ValueOrZero(statusPerLevel, type) * levelsGained;
    // The rune rates raise the flat rune bonuses too: 120 at this level, a flat 30 and a rate of
    // 0.1 give 150 * 1.1 = 165.
    _base[i] = (runeValues[i] + atLevel) * (runeRates[i] + 1);
    _values[i] = Calculate(type);
  }
  _ownBase = _base;
}

float StatusSystem::ClampValue(StatusType type, float value) {
  switch (type) {
    case StatusType::Armor:
      return std::max(value, StatusRule::MinimumArmor);
    case StatusType::MagicResistance:
      return std::max(value, StatusRule::MinimumMagicResistance);
    case StatusType::AttackSpeed:
      return Clamp(value, StatusRule::MinimumAttackSpeed, StatusRule::MaximumAttackSpeed);
    case StatusType::SpellCooldownReduction:
      return Clamp(value, 0, StatusRule::MaximumSpellCooldownReduction);
    case StatusType::ManaRegenerationSpeed:
      return std::min(value, StatusRule::MaximumManaRegenerationSpeed);
    case StatusType::ChampionManaRegenerationSpeed:
      return std::min(value, GameRule::Data().MaxChampionManaRegenerationSpeed);
    default:
      return value;
  }
}

// Of two entries of one modifier for the same thing, the later counts.
float StatusSystem::Sum(const Modifiers& modifiers, StatusType type, bool isRate) {
  float sum = 0;
  for (const Modifier& modifier : modifiers) {
    float value = 0;
    for (const StatusData& change : modifier.Changes) {
      if (change.Type == type && change.IsRate == isRate) value = change.Value;
    }
    // Rates of several modifiers add up and do not compound: two of 0.1 give 0.2.
    sum += value;
  }
  return sum;
}

float StatusSystem::Calculate(StatusType type) const {
  // A base of 200 with a grade rate of 0.5 gives 300; flat changes of 20 up and 40 down make 280;
  // rates of 0.25 up and 0.2 down give 280 * 1.25 * 0.8 = 280. Positive debuff values lower the
  // status, and the limits apply to the end result alone.
  const float graded = _base.at(Index(type)) * (_gradeRates[Index(type)] + 1);
  const float flat = graded + Sum(_buffs, type, false) - Sum(_debuffs, type, false);
  return ClampValue(type, flat * (Sum(_buffs, type, true) + 1) * (1 - Sum(_debuffs, type, true)));
}

void StatusSystem::Update(StatusType type) {
  const float value = Calculate(type);
  // Stored before the call, so a listener that reads GetValue gets the new number.
  _values[Index(type)] = value;
  if (_onStatusChanged) _onStatusChanged(type, value);
}

void StatusSystem::OnGradeChanged(int newGrade) {
  const auto setRate = [&](StatusType type, const std::vector<float>& rates) {
    // Replaces the rate of the previous grade and does not add to it. A grade of 0 or one beyond
    // the list makes `at` throw.
    _gradeRates[Index(type)] = rates.at(newGrade - 1);
    Update(type);
  };
  const GameRule& rule = GameRule::Data();
  setRate(StatusType::MaxHp, rule.HpPercentageEachGrade);
  setRate(StatusType::PhysicalDamage, rule.PhysicalDamagePercentageEachGrade);
  setRate(StatusType::AbilityPower, rule.AbilityPowerPercentageEachGrade);
}

void StatusSystem::OnBuffAdded(const std::string& name, std::span<const StatusData> statusDatas) {
  Add(_buffs, name, statusDatas);
}

void StatusSystem::OnDebuffAdded(const std::string& name, std::span<const StatusData> statusDatas) {
  Add(_debuffs, name, statusDatas);
}

void StatusSystem::OnBuffRemoved(const std::string& name) { Remove(_buffs, name, "buff"); }
void StatusSystem::OnDebuffRemoved(const std::string& name) { Remove(_debuffs, name, "debuff"); }

void StatusSystem::Add(Modifiers& modifiers, const std::string& name, std::span<const StatusData> changes) {
  auto modifier = std::ranges::find(modifiers, name, &Modifier::Name);
  if (modifier == modifiers.end()) modifier = modifiers.insert(modifier, {name});
  // If the old version changed Armor and MaxHp and the new one only Armor, the second loop
  // recalculates MaxHp, which would otherwise keep the old bonus.
  const auto replaced = std::exchange(modifier->Changes, {changes.begin(), changes.end()});

  for (const StatusData& change : changes) Update(change.Type);
  for (const StatusData& change : replaced) {
    if (std::ranges::find(changes, change.Type, &StatusData::Type) == changes.end()) Update(change.Type);
  }
}

void StatusSystem::Remove(Modifiers& modifiers, const std::string& name, std::string_view kind) {
  const auto modifier = std::ranges::find(modifiers, name, &Modifier::Name);
  if (modifier == modifiers.end()) return kLog.Warn("Failed to remove {} : does not exist [{}]", kind, name);

  // The types are still needed after the erase, which has to come before the updates so that
  // Calculate no longer counts this modifier.
  const std::vector<StatusData> changes = std::move(modifier->Changes);
  modifiers.erase(modifier);
  for (const StatusData& change : changes) Update(change.Type);
}

void StatusSystem::OnPolyMorphed(int unitTableId) {
  for (const auto& [type, value] : Unit::Table()[unitTableId].Status) {
    // A status that the form's row lacks keeps the base it has. Grade, buffs and debuffs stay in
    // force on top of the new number.
    _base.at(Index(type)) = value;
    Update(type);
  }
}

void StatusSystem::OnPolyMorphReleased() {
  for (size_t i = 0; i < _base.size(); ++i) {
    // Untouched values are exact copies, so comparing floats for equality is enough, and the
    // listener hears only of types whose base changes.
    if (_base[i] == _ownBase[i]) continue;
    _base[i] = _ownBase[i];
    Update(static_cast<StatusType>(i));
  }
}

}  // namespace velmor
