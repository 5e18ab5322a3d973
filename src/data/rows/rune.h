#pragma once

#include <string>
#include <vector>

#include "data/enums/cards.h"
#include "data/enums/units.h"
#include "data/tables/table_row.h"

namespace velmor {

// The kind of deck slot that a rune fits.
VELMOR_ENUM(RuneType, int, None, Summoner, Champion, Minion, All);

struct ApplyStatusByRune {
  VELMOR_RECORD(ApplyStatusByRune);

  velmor::StatusType StatusType{};
  UnitObjectTypeFlag TargetFlag{};
  bool IsRate = false;  // `Value` is a fraction of the stat, not an amount.
  float Value = 0;
};

// A passive card. Its bonuses go to every unit of the side that is of a kind they name.
struct Rune : TableRow<Rune> {
  VELMOR_RECORD(Rune);

  static RuneType GetSlotRuneType(int slotIndex);
  // The most enabled runes that any one type has.
  static int GetMaxCollectableRuneCountGroupByType();
  // How many are enabled.
  static int MaxCardCount();
  // Forgets the count.
  static void SetDirty();

  std::string ResourceName() const { return std::to_string(Id); }
  // One line per bonus, such as "Armor +10%(Champion)".
  std::string GetRuneDescription() const;

  int Id = 0;
  std::string Name;
  std::string Description;
  RuneType Type{};
  bool IsEnable = false;
  CardGradeType Grade{};
  int DustOnPurchase = 0;
  int DustOnGrind = 0;
  std::vector<ApplyStatusByRune> ApplyStatus;
};

}  // namespace velmor
