// A summoner or champion card that the player owns: its level and the copies not yet spent on it. The two kinds differ
// only in the table that prices their levels.
#pragma once

#include "data/entity_id.h"
#include "data/enums/cards.h"
#include "data/model_namespace.h"
#include "data/rows/card_level.h"
#include "model/saturate.h"

namespace velmor {

struct UserCard {
  VELMOR_RECORD(UserCard);

  // The first grade lasts one level, the second two, and so on.
  static CardGradeType GetGrade(int level);
  static int CalculateMaxLevel(CardGradeType grade) { return int(grade) * (int(grade) + 1) / 2; }
  // What is shown after the card's name, as in "Wren +3", when it is above 0.
  static int GetPlus(int level) { return std::max(0, level - 1); }

  CardGradeType GetGrade() const { return GetGrade(Level); }
  int GetPlus() const { return GetPlus(Level); }
  // Both throw std::out_of_range for a negative count.
  void GainCards(int count);
  void DecreaseCardCount(int count);

  uint8_t Level = 0;
  int Count = 0;
};

template <class LevelRow, EidHelper::Category kLevelIds>
struct LeveledCard : UserCard {
  // What the next upgrade costs; null at the highest level.
  const CardLevel* NextLevel() const {
    return Level >= LevelRow::MaxLevel() ? nullptr : &LevelRow::Table()[EidHelper::MakeId(kLevelIds, Level + 1)];
  }
  // Whether there are enough copies. Gold is not looked at.
  bool IsUpgradable() const { return NextLevel() && Count >= NextLevel()->RequiredCardCount; }
  // The copies held and those that went into upgrades.
  int CalculateTotalGainCount() const {
    return Saturate(int64_t{LevelRow::CumulativeRequiredCountMap().at(Level)} + Count);
  }
};

struct UserSummonerCard : LeveledCard<SummonerCardLevel, EidHelper::Category::SummonerCardLevel> {
  VELMOR_RECORD(UserSummonerCard, UserCard);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

struct UserChampionCard : LeveledCard<ChampionCardLevel, EidHelper::Category::ChampionCardLevel> {
  VELMOR_RECORD(UserChampionCard, UserCard);
  static constexpr RecordNamespace kRecordNamespace = kModelNamespace;
};

}  // namespace velmor
