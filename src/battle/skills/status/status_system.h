#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "battle/skills/status/status_data.h"
#include "data/rows/unit.h"

namespace velmor {

// The numbers a unit fights with. Its table row, card level and runes make the base; its grade, buffs and debuffs are
// kept apart and combined by one formula whenever one of them changes, so that reading a status is a single look-up.
// Sums run in the order of application, which is the same on every client.
class StatusSystem {
 public:
  // Told the new value after every change, but not during construction.
  using OnStatusChanged = std::function<void(StatusType, float)>;

  StatusSystem(const Unit& row, UnitObjectType kind, int cardLevel, std::span<const int> runeIds,
               OnStatusChanged onStatusChanged);
  StatusSystem(const StatusValues& status, const StatusValues& statusPerLevel, UnitObjectType kind, int cardLevel,
               std::span<const int> runeIds, OnStatusChanged onStatusChanged);

  float GetValue(StatusType type) const { return _values[Index(type)]; }
  // With card level and runes, without grade and buffs.
  float GetBaseValue(StatusType type) const { return _base[Index(type)]; }
  static float ClampValue(StatusType type, float value);

  // Grades count from 1.
  void OnGradeChanged(int newGrade);
  // A second one of the same name replaces the first.
  void OnBuffAdded(const std::string& name, std::span<const StatusData> statusDatas);
  void OnBuffRemoved(const std::string& name);
  void OnDebuffAdded(const std::string& name, std::span<const StatusData> statusDatas);
  void OnDebuffRemoved(const std::string& name);
  // The base takes the form's raw row, without card level or runes.
  void OnPolyMorphed(int unitTableId);
  // The way back gives the unit its own base again, card level and runes included.
  void OnPolyMorphReleased();

 private:
  using Values = std::array<float, kStatusTypeCount>;

  struct Modifier {
    std::string Name;
    std::vector<StatusData> Changes;
  };
  using Modifiers = std::vector<Modifier>;

  static size_t Index(StatusType type) { return static_cast<size_t>(type); }
  static float Sum(const Modifiers& modifiers, StatusType type, bool isRate);

  void Add(Modifiers& modifiers, const std::string& name, std::span<const StatusData> changes);
  void Remove(Modifiers& modifiers, const std::string& name, std::string_view kind);
  float Calculate(StatusType type) const;
  void Update(StatusType type);

  Values _base{};
  // As it was made, for the end of a polymorph.
  Values _ownBase{};
  Values _gradeRates{};
  Modifiers _buffs;
  Modifiers _debuffs;
  Values _values{};
  OnStatusChanged _onStatusChanged;
};

// A row's status at a card level, as the card screens show it; 0 for a type that the row lacks. Level 0 reads as 1.
float GetUnitStatus(const Unit& row, StatusType type, int level);
float GetUnitStatusPerLevel(const Unit& row, StatusType type);

}  // namespace velmor
