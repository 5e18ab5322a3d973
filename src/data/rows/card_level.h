#pragma once

#include <cstdint>
#include <map>

#include "data/rows/levels.h"
#include "data/tables/table_cache.h"
#include "data/tables/table_row.h"

// What it costs to raise a card to each level. Summoners and champions have a table each, of the same shape; ids come
// from `EidHelper::MakeSummonerLevelId` and `MakeChampionLevelId`.
namespace velmor {

// The members of both tables; each row type lists them, as their ids are of different categories.
struct CardLevel {
  int Id = 0;
  uint8_t Level = 0;
  int RequiredCardCount = 0;  // Copies spent to reach this level.
  int RequiredGold = 0;
  int GainedUserExp = 0;
};

template <class Row>
struct CardLevelRow : CardLevel, TableRow<Row> {
  static int MaxLevel() {
    return _maxLevel.Get([] { return LevelCountOf(Row::Table()); });
  }

  // For each level from 1, the copies needed to get there from nothing.
  static const std::map<int, int>& CumulativeRequiredCountMap() {
    return _cumulativeRequiredCounts.Get([] {
      std::map<int, int> counts;
      for (int level = 1; level <= MaxLevel(); ++level) {
        int& total = counts[level];
        for (const CardLevel& row : Row::Table()) total += row.Level <= level ? row.RequiredCardCount : 0;
      }
      return counts;
    });
  }

  // Forgets both.
  static void SetDirty() {
    _maxLevel.Forget();
    _cumulativeRequiredCounts.Forget();
  }

 private:
  static constinit inline TableCache<Row, uint8_t> _maxLevel;
  static constinit inline TableCache<Row, std::map<int, int>> _cumulativeRequiredCounts;
};

struct SummonerCardLevel : CardLevelRow<SummonerCardLevel> {
  VELMOR_RECORD(SummonerCardLevel);
};

struct ChampionCardLevel : CardLevelRow<ChampionCardLevel> {
  VELMOR_RECORD(ChampionCardLevel);
};

}  // namespace velmor
